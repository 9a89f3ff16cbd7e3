// Linked into every program of the sanitized build: leaks the leak check must not report.
// - What the font library holds for the process (its configuration and caches) is never freed.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
