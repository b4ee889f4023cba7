// Long tooltips wrap: Qt shows a plain-text tooltip on one line, which a
// long reason (or a long translation) pushes past the screen's edge.
#pragma once

#include <QObject>

class wrapped_tooltips : public QObject {
    Q_OBJECT

public:
    explicit wrapped_tooltips(QObject *parent = nullptr);

    // The tooltip as shown: plain text longer than a line becomes a paragraph
    // that Qt wraps, its lines kept; rich text and short text stay as they are.
    static QString shown_text(const QString &tooltip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
