// SPDX-License-Identifier: GPL-3.0-or-later
// Each picture at 1x and 2x, drawn from one description by draw.py and
// compiled in as indexes into the 16-colour palette.
#include "resources/pictures.h"

#include "resources/glyphs/loudspeaker.inc"
#include "resources/glyphs/loudspeaker@2x.inc"
#include "resources/glyphs/paintpot.inc"
#include "resources/glyphs/paintpot@2x.inc"
#include "resources/icons/program.inc"
#include "resources/icons/program@2x.inc"
#include "resources/icons/window.inc"
#include "resources/icons/window@2x.inc"

#include <QPixmap>

#include <cmath>

namespace {

// The classic 16 colours, and index 16 for a transparent pixel.
const QList<QRgb> &palette()
{
    static const QList<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(128, 128, 128),
        qRgb(192, 192, 192), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255),
        qRgba(0, 0, 0, 0)};
    return colours;
}

template <std::size_t N>
QImage imageOf(const unsigned char (&indexes)[N])
{
    const int side = int(std::lround(std::sqrt(double(N))));
    QImage image(indexes, side, side, side, QImage::Format_Indexed8);
    image.setColorTable(palette());
    return image;
}

template <std::size_t N, std::size_t M>
QIcon iconOf(const unsigned char (&normal)[N], const unsigned char (&large)[M])
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(imageOf(normal)));
    icon.addPixmap(QPixmap::fromImage(imageOf(large)));
    return icon;
}

} // namespace

namespace Pictures {

QImage paintPot()
{
    return imageOf(paintpot24);
}

QImage paintPotTwiceAsLarge()
{
    return imageOf(paintpot48);
}

QImage loudspeaker()
{
    return imageOf(loudspeaker24);
}

QImage loudspeakerTwiceAsLarge()
{
    return imageOf(loudspeaker48);
}

QIcon windowIcon()
{
    return iconOf(window32, window64);
}

QIcon programIcon()
{
    return iconOf(program32, program64);
}

} // namespace Pictures
