/* wine_text_fits TITLE TEXT: whether the label whose text begins with TEXT,
   in the window whose title begins with TITLE, shows all of it. Ends with 0 when it does, 1 when its
   last lines are cut off, 2 when there is no such label. The label is taken
   to use the dialog font (MS Shell Dlg, 8 points), as the installer's texts
   do: a font handle cannot be used from another process. */
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

enum { fits = 0, cut = 1, not_found = 2 };
enum { text_capacity = 4096, class_capacity = 64, dialog_font_points = 8, points_per_inch = 72 };

struct search {
    const wchar_t *prefix;
    HWND found;
    wchar_t text[text_capacity];
};

static int begins_with(const wchar_t *text, const wchar_t *prefix)
{
    return wcsncmp(text, prefix, wcslen(prefix)) == 0;
}

static BOOL CALLBACK look_top(HWND window, LPARAM data)
{
    struct search *search = (struct search *)data;
    if (!GetWindowTextW(window, search->text, text_capacity) || !begins_with(search->text, search->prefix))
        return TRUE;
    search->found = window;
    return FALSE;
}

static BOOL CALLBACK look(HWND window, LPARAM data)
{
    struct search *search = (struct search *)data;
    wchar_t class_name[class_capacity];
    if (!IsWindowVisible(window) || !GetClassNameW(window, class_name, class_capacity)
        || lstrcmpiW(class_name, L"Static") != 0)
        return TRUE;
    /* Sent, so that another process's label answers with its own text. */
    SendMessageW(window, WM_GETTEXT, text_capacity, (LPARAM)search->text);
    if (!begins_with(search->text, search->prefix))
        return TRUE;
    search->found = window;
    return FALSE;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3)
        return not_found;
    static struct search search;
    search.prefix = argv[1];
    EnumWindows(look_top, (LPARAM)&search);
    const HWND top = search.found;
    if (!top)
        return not_found;
    search.prefix = argv[2];
    search.found = NULL;
    EnumChildWindows(top, look, (LPARAM)&search);
    const HWND label = search.found;
    if (!label)
        return not_found;

    RECT shown;
    GetClientRect(label, &shown);
    HDC screen = GetDC(NULL);
    HFONT font = CreateFontW(-MulDiv(dialog_font_points, GetDeviceCaps(screen, LOGPIXELSY), points_per_inch), 0, 0, 0,
                             FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg");
    HGDIOBJ before = SelectObject(screen, font);
    RECT needed = {0, 0, shown.right, 0};
    const LONG style = GetWindowLongW(label, GWL_STYLE);
    DrawTextW(screen, search.text, -1, &needed,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0));
    SelectObject(screen, before);
    DeleteObject(font);
    ReleaseDC(NULL, screen);
    printf("the label is %ld pixels high; its text needs %ld\n", shown.bottom, needed.bottom);
    return needed.bottom <= shown.bottom ? fits : cut;
}
