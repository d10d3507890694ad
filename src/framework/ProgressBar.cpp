/*
 * Keeps a value and a maximum for a Qt progress bar with no text, and each setter redraws it
 * through show().
 */
#include "framework/ProgressBar.h"

#include <QProgressBar>

ProgressBar::ProgressBar(Window& owner, std::string name) : RectControl(owner, std::move(name), new QProgressBar)
{
    static_cast<QProgressBar*>(Widget())->setTextVisible(false);
    show();
}

void ProgressBar::SetValue(int value)
{
    m_value = value;
    show();
}

void ProgressBar::SetMaximum(int maximum)
{
    m_maximum = maximum;
    show();
}

void ProgressBar::show()
{
    // A value above the maximum shows a full bar.
    auto* bar = static_cast<QProgressBar*>(Widget());
    // A negative maximum counts as nought: maximum -5 with value 3 gives range 0..0 and value 0.
    bar->setRange(0, std::max(0, m_maximum));
    bar->setValue(std::clamp(m_value, 0, std::max(0, m_maximum)));
}
