#include "wrapped_tooltips.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace {
// Shorter texts fit on one line on any screen.
constexpr int one_line_characters = 60;
} // namespace

wrapped_tooltips::wrapped_tooltips(QObject *parent) : QObject(parent) {}

QString wrapped_tooltips::shown_text(const QString &tooltip)
{
    if (tooltip.size() <= one_line_characters || Qt::mightBeRichText(tooltip))
        return tooltip;
    // As rich text the tooltip label wraps its words; the text itself is
    // escaped, and its own line breaks, which rich text would fold into
    // spaces, become breaks.
    QString escaped = tooltip.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p>") + escaped + QStringLiteral("</p>");
}

bool wrapped_tooltips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    const QString text = widget->toolTip();
    const QString shown = shown_text(text);
    if (shown == text)
        return QObject::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    QToolTip::showText(help->globalPos(), shown, widget, QRect(), widget->toolTipDuration());
    return true;
}
