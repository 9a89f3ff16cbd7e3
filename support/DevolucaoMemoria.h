#pragma once

// The C library keeps the memory freed inside its heap for later use, and gives back only the
// stretch at the top of it. Freeing windows and web pages in turn leaves the freed memory spread
// among blocks still in use, so the program's resident size climbs from use to use although what
// it holds stays the same. These give the free pages back (glibc; elsewhere they do nothing).

// Gives the heap's free pages back to the system now; whether any went back.
bool DevolverMemoriaLivre();

// Gives them back a moment from now, from the event loop, once what was just freed has gone
// (windows deleted later, the engine's pages and renderers). Asks made meanwhile become one.
void AgendarDevolucaoMemoria();

// How long after the last ask the memory goes back.
constexpr int AtrasoDevolucaoMemoriaMs = 1000;
