// The font libraries keep process-wide caches that they never free; the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libpango\n"
           "leak:libpangoft2\n"
           "leak:libpangocairo\n"
           "leak:libharfbuzz\n"
           "leak:libglib\n"
           "leak:libgobject\n"
           "leak:libcairo\n"
           "leak:libfreetype\n";
}
