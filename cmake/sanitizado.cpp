// Linked into every program of the sanitized build: leaks the leak check must not report.
// - What the font library holds for the process (its configuration and caches) is never freed.
// - The gesture recognizer Qt makes for every kinetic list and text box (QScroller::grabGesture):
//   Qt's unregistering of a recognizer, when the list goes, does not free it.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:QScroller::grabGesture\n";
}
