#pragma once

#include <QByteArray>

namespace kelvane::standin::demo {

/// Small real files for the libraries.
struct DemoFiles
{
    /// A PNG image of the size, a diagonal blend of two colours given as 0xRRGGBB.
    static QByteArray png(int width, int height, quint32 from, quint32 to);
    static QByteArray welcomeText();
    static QByteArray budgetCsv();
    static QByteArray agendaHtml();
    static QByteArray reportText(int quarter);
};

} // namespace kelvane::standin::demo
