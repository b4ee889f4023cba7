#include "window_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QtMath>

namespace {
// The screen a point size means here: Windows' 100 %.
constexpr qreal form_dots_per_inch = 96;
constexpr qreal points_per_inch = 72;
} // namespace

// Outside any namespace: the resource's initialiser is a global function.
static void init_font_resources()
{
    Q_INIT_RESOURCE(window_fonts);
}

QString window_fonts::family()
{
    return QStringLiteral("Liberation Sans");
}

bool window_fonts::install()
{
    static const bool registered = [] {
        init_font_resources();
        bool ok = true;
        for (const QString &face :
             {QStringLiteral(":/fonts/LiberationSans-Regular.ttf"), QStringLiteral(":/fonts/LiberationSans-Bold.ttf")})
            ok = QFontDatabase::addApplicationFont(face) >= 0 && ok;
        return ok;
    }();
    // Texts without a family of their own take the one the form's others name.
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Arial"));
    QApplication::setFont(built_in(font));
    return registered;
}

QFont window_fonts::built_in(QFont font)
{
    QStringList families{family()};
    if (!font.family().isEmpty() && font.family().compare(family(), Qt::CaseInsensitive) != 0)
        families << font.family();
    font.setFamilies(families);
    return font;
}

QFont window_fonts::in_pixels(QFont font)
{
    if (font.pointSizeF() > 0)
        font.setPixelSize(qRound(font.pointSizeF() * form_dots_per_inch / points_per_inch));
    return font;
}
