/*
 * Provides the thoughts window's seven 24-pixel side toolbar pictures. Buttons 1, 3, 4 and 5
 * (font, search, copy and print) are painted here with antialiasing onto a transparent pixmap.
 * Button 2, button 6 and any other number reuse the shared side toolbar pictures for panel colour,
 * help and exit. thoughtsToolbarPicture hands each picture's maker to keptPicture under the key
 * "thoughts N".
 */
#include "ThoughtsToolbarPictures.h"

#include "ColorNumber.h"
#include "KeptPicture.h"
#include "SideToolbarPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 24;

void drawFont(QPainter& painter) {
    QFont font("DejaVu Serif");
    font.setBold(true);
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(ColorNumber::palette(1));
    // A large capital A on the left, with a smaller a overlapping it on the right.
    painter.drawText(QRectF(0, 0, 15, 22), Qt::AlignCenter, "A");
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(ColorNumber::palette(4));
    painter.drawText(QRectF(12, 6, 12, 16), Qt::AlignCenter, "a");
}

void drawSearch(QPainter& painter) {
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(200, 230, 255));
    painter.drawEllipse(QRectF(3, 3, 12, 12));
    painter.setPen(QPen(ColorNumber::palette(6), 3.5, Qt::SolidLine, Qt::RoundCap));
    // The handle runs from the lens's lower right outward.
    painter.drawLine(QPointF(14, 14), QPointF(21, 21));
}

void drawPage(QPainter& painter, const QRectF& page) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    painter.setPen(QPen(ColorNumber::palette(8), 1));
    // Ruled lines every 3 pixels, 2 pixels in from each side, ending more than 2 pixels above the
    // bottom: for a page with top 2.5 and height 14, lines fall at 5.5, 8.5 and 11.5.
    for (double y = page.top() + 3; y < page.bottom() - 2; y += 3) {
        painter.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
    }
}

void drawCopy(QPainter& painter) {
    drawPage(painter, QRectF(2.5, 2.5, 11, 14));
    // The second page is offset to the lower right and drawn over the first.
    drawPage(painter, QRectF(9.5, 7.5, 11, 14));
}

void drawPrint(QPainter& painter) {
    drawPage(painter, QRectF(6.5, 2.5, 11, 8));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ColorNumber::palette(7));
    painter.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6.5, 15.5, 11, 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorNumber::palette(10));
    painter.drawEllipse(QRectF(17, 11, 2.5, 2.5));
}

QIcon madePicture(int button) {
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (button) {
    case 1:
        drawFont(painter);
        break;
    case 2:
        // Returns before anything is painted, so the blank pixmap is discarded.
        return sideToolbarPicture(SidePicture::PanelColor);
    case 3:
        drawSearch(painter);
        break;
    case 4:
        drawCopy(painter);
        break;
    case 5:
        drawPrint(painter);
        break;
    case 6:
        return sideToolbarPicture(SidePicture::Help);
    default:
        // Any number other than 1 to 6, including 7, gets the exit picture.
        return sideToolbarPicture(SidePicture::Exit);
    }
    return QIcon(picture);
}

} // namespace

QIcon thoughtsToolbarPicture(int button) {
    return keptPicture(QStringLiteral("thoughts %1").arg(button),
                       [button] { return madePicture(button); });
}
