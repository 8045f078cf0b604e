// The font, drawing and window-system libraries keep process-wide caches
// until exit; their allocations are not ours to free. (The targets export
// this symbol so the sanitizer runtime finds it.)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libpango\nleak:libcairo\nleak:libglib\nleak:libgobject\n"
           "leak:libharfbuzz\nleak:libfreetype\nleak:libgdk_pixbuf\nleak:libgio\nleak:libX11\n"
           "leak:libSDL2\nleak:libdbus\nleak:libxcb\n";
}
