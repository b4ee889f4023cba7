/* wine_guard_held NAME: ends with 0 while a program holds the named object
   NAME (the one-copy guard, as the installer looks for it), 1 otherwise. */
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    HANDLE held = OpenFileMappingW(FILE_MAP_READ, FALSE, argv[1]);
    if (!held)
        return 1;
    CloseHandle(held);
    return 0;
}
