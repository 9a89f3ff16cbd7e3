#pragma once

// Shows every embedded web view (the SWF player's) to assistive technology as one picture; call
// it after a web view is created. The
// web engine's own accessible tree goes stale when a pooled page moves to another view, and Qt's
// accessibility bridge then crashes on the next query from a screen reader.
void ProtegerAcessibilidadeWeb();
