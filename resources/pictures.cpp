// Each picture at 1x and 2x, drawn from one description by draw.py.
#include "pictures.h"

#include "glyphs/paintpot.xpm"
#include "glyphs/paintpot@2x.xpm"
#include "icons/program.xpm"
#include "icons/program@2x.xpm"
#include "icons/window.xpm"
#include "icons/window@2x.xpm"

#include <QPixmap>

namespace {

QIcon iconOf(const char *const *normal, const char *const *large)
{
    QIcon icon;
    icon.addPixmap(QPixmap(normal));
    icon.addPixmap(QPixmap(large));
    return icon;
}

} // namespace

namespace Pictures {

QImage paintPot()
{
    return QImage(paintpot_xpm);
}

QImage paintPotTwiceAsLarge()
{
    return QImage(paintpot_2x_xpm);
}

QIcon windowIcon()
{
    return iconOf(window_xpm, window_2x_xpm);
}

QIcon programIcon()
{
    return iconOf(program_xpm, program_2x_xpm);
}

} // namespace Pictures
