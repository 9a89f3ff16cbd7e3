// Linked into every program of the sanitized build: leaks the leak check must not report.
// - An exception that leaves an event handler unwinds through Qt's frames, which drop the guard a
//   button keeps on itself while it emits clicked(); the top-level handler is built that way.
// - A fatal start-up error ends the process from inside its message box, so what the font
//   library holds at that moment is never freed.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
           "leak:libfontconfig.so\n";
}
