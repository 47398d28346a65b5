#pragma once
// Registers the bundled fonts and maps the designed font names onto them:
// "Comic Sans MS" is drawn with Comic Neue, Hangul with the bundled Korean font.

void RegisterBundledFonts();
