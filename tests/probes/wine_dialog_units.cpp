// Prints the dialog base units of the system font as "X Y" (GetDialogBaseUnits). The
// end-to-end run under Wine reads them to know where skindemo's windows must stand: Wine
// measures its own system font, so the units need not be Windows' 8 x 16.
#include <windows.h>

#include <cstdio>

int main() {
    LONG units = GetDialogBaseUnits();
    std::printf("%d %d\n", LOWORD(units), HIWORD(units));
    return 0;
}
