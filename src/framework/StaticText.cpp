/*
 * A label control that keeps its text as set, for Text to return, and passes text, alignment and
 * colour on to its QLabel.
 */
#include "framework/StaticText.h"

#include <QLabel>

StaticText::StaticText(Window& owner, std::string name) : RectControl(owner, std::move(name), new QLabel) {}

void StaticText::SetText(const std::string& text)
{
    m_text = text;
    static_cast<QLabel*>(Widget())->setText(QString::fromStdString(text));
}

void StaticText::SetTextAlign(int align)
{
    // Any value other than 1 or 2 aligns left, and text is always centred vertically.
    const Qt::Alignment horizontal = align == 1 ? Qt::AlignHCenter : (align == 2 ? Qt::AlignRight : Qt::AlignLeft);
    static_cast<QLabel*>(Widget())->setAlignment(horizontal | Qt::AlignVCenter);
}

void StaticText::SetTextColor(Color color)
{
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(color.rgb));
    Widget()->setPalette(palette);
}
