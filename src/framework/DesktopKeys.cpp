/*
 * Shows the program's Cmd shortcuts with Ctrl instead: "Cmd+Q" becomes "Ctrl+Q".
 */
#include "framework/DesktopKeys.h"

#include <QRegularExpression>

QString WithDesktopKeys(const std::string& text)
{
    static const QRegularExpression command(QStringLiteral("\\bCmd(?=[+-])"));
    return QString::fromStdString(text).replace(command, QStringLiteral("Ctrl"));
}
