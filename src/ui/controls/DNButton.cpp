/*
 * Draws a push button from up to three pictures: a normal one, one for the pointer being over it
 * and one for being pressed. Setters and mouse events choose which of them becomes shownImage_,
 * and paintEvent draws that one, or leaves everything to QPushButton when there is none. A title
 * goes either under the picture or into an area inside it. sizeHint reserves the room that the two
 * paint methods then use, so the margins in both places have to change together.
 */
#include "DNButton.h"

#include "DNImageNamed.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

// A button that does nothing is drawn grey: a coloured picture (a green "Download Now" pill)
// would still look like a working control, however faint.
QPixmap greyed(const QPixmap &picture)
{
    // This format holds each pixel as one QRgb whose colour is not multiplied by its alpha, so the
    // grey can be computed directly and the alpha kept.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

} // namespace

DNButton::DNButton(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::ArrowCursor);
}

DNButton::DNButton(const QString &title, QWidget *parent)
    : QPushButton(title, parent)
{
}

void DNButton::setNormalImage(const QPixmap &image)
{
    normalImage_ = image;
    showImage(image);
}

void DNButton::setNormalImage(const QString &imageName)
{
    setNormalImage(DNImageNamed(imageName));
}

void DNButton::setHighlightImage(const QPixmap &image)
{
    // Stored before the refresh, so a highlight that is set while the pointer is already inside
    // appears at once.
    highlightImage_ = image;
    refreshShownImage();
}

void DNButton::setHighlightImageName(const QString &imageName)
{
    highlightImageName_ = imageName;
    setHighlightImage(DNImageNamed(imageName));
}

void DNButton::setAlternateImage(const QPixmap &image)
{
    alternateImage_ = image;
    refreshShownImage();
}

void DNButton::showImage(const QPixmap &image)
{
    shownImage_ = image;
    // The size hint can depend on the picture, so the layout is told as well as the button
    // repainted.
    updateGeometry();
    update();
}

void DNButton::refreshShownImage()
{
    // Pressed wins over hovered, and hovered over normal. Without a normal picture, one that is
    // already shown stays.
    if (isDown() && !alternateImage_.isNull())
        showImage(alternateImage_);
    else if (pointerInside_ && !highlightImage_.isNull() && !normalImage_.isNull())
        showImage(highlightImage_);
    else if (!normalImage_.isNull() || shownImage_.isNull())
        showImage(normalImage_);
}

void DNButton::enterEvent(QEnterEvent *event)
{
    // Noted even when there is no highlight picture yet, because refreshShownImage relies on it
    // later.
    pointerInside_ = true;
    // A text button (no picture of its own) stays a text button under the pointer.
    if (!highlightImage_.isNull() && !normalImage_.isNull())
        showImage(highlightImage_);
    QPushButton::enterEvent(event);
}

void DNButton::leaveEvent(QEvent *event)
{
    pointerInside_ = false;
    if (!normalImage_.isNull())
        showImage(normalImage_);
    QPushButton::leaveEvent(event);
}

void DNButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The action and the signal run before QPushButton handles the press, so isDown() does not
        // yet reflect it. The button is used again afterwards and must survive both.
        if (mouseDownAction_)
            mouseDownAction_(this);
        Q_EMIT mouseDown(this);
    }
    QPushButton::mousePressEvent(event);
    if (!alternateImage_.isNull() && isDown())
        showImage(alternateImage_);
}

void DNButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first: it lifts the button and emits clicked, so the refresh sees
    // isDown() as false. A slot on clicked must therefore not delete the button directly.
    QPushButton::mouseReleaseEvent(event);
    refreshShownImage();
}

void DNButton::setTitleInImage(const TitleInImage &title)
{
    titleInImage_ = title;
    updateGeometry();
    update();
}

void DNButton::setTitleWrapWidth(int width)
{
    // Zero or less turns wrapping off.
    titleWrapWidth_ = width;
    updateGeometry();
    update();
}

QStringList DNButton::titleLines() const
{
    const QString title = text();
    const QFontMetrics metrics(font());
    if (titleWrapWidth_ <= 0 || metrics.horizontalAdvance(title) <= titleWrapWidth_)
        return {title};
    QStringList best{title};
    int bestWidth = metrics.horizontalAdvance(title);
    // Tries each space as the one break and keeps the split whose wider line is narrowest. At 6
    // pixels a character, "Add More Photos" (90) with a wrap width of 60 gives 66 when split after
    // "Add" and 48 after "More", so the second wins. A title without spaces stays whole, and a
    // line may still exceed the wrap width.
    for (qsizetype at = title.indexOf(QLatin1Char(' ')); at > 0; at = title.indexOf(QLatin1Char(' '), at + 1)) {
        const QStringList lines{title.left(at), title.mid(at + 1)};
        const int wider = qMax(metrics.horizontalAdvance(lines.first()), metrics.horizontalAdvance(lines.last()));
        if (wider < bestWidth) {
            best = lines;
            bestWidth = wider;
        }
    }
    return best;
}

QSize DNButton::titleInImageSizeHint(const QSize &picture) const
{
    const QFontMetrics metrics(font());
    const QRectF &area = titleInImage_.area;
    QSize size = picture;
    // The picture grows only by what the title lacks: wrapped text adds height alone, other text
    // both. A title 100 wide in an area of 80 asks for 20 more, which paintTitleInImage gives to
    // the area when the picture has stretchable ends.
    if (titleInImage_.flags & Qt::TextWordWrap) {
        const QRect needed = metrics.boundingRect(area.toAlignedRect(), titleInImage_.flags, text());
        size.rheight() += qMax(0, needed.height() - int(area.height()));
    } else {
        size.rwidth() += qMax(0, metrics.horizontalAdvance(text()) - int(area.width()));
        size.rheight() += qMax(0, metrics.height() - int(area.height()));
    }
    return size;
}

QSize DNButton::sizeHint() const
{
    if (shownImage_.isNull() && normalImage_.isNull())
        return QPushButton::sizeHint();
    // Measured by the normal picture when there is one, so hovering or pressing does not resize
    // the button.
    const QPixmap &image = normalImage_.isNull() ? shownImage_ : normalImage_;
    QSize size = image.deviceIndependentSize().toSize();
    if (hasTitleInImage())
        return titleInImageSizeHint(size);
    if (!text().isEmpty()) {
        const QFontMetrics metrics(font());
        const QStringList lines = titleLines();
        for (const QString &line : lines)
            size.setWidth(qMax(size.width(), metrics.horizontalAdvance(line) + 8));
        // A picture 64 high with two title lines of 16 gives 64 + 32 + 2 = 98; paintImage takes
        // the same 34 off again.
        size.setHeight(size.height() + int(lines.size()) * metrics.height() + 2);
    }
    return size;
}

void DNButton::paintImage(QPainter &painter, bool drawTitle)
{
    QRect area = rect();
    const QFontMetrics metrics(font());
    const bool withTitle = drawTitle && !text().isEmpty();
    const QStringList lines = withTitle ? titleLines() : QStringList();
    const int titleHeight = int(lines.size()) * metrics.height();
    if (withTitle)
        area.setBottom(area.bottom() - titleHeight - 2);
    // The opacity stays set for the rest of the painting, so it fades the title too.
    if (!isEnabled())
        painter.setOpacity(0.45);
    const QPixmap picture = drawnImage();
    const QSizeF natural = shownImage_.deviceIndependentSize();
    QSizeF fitted = natural.scaled(area.size(), Qt::KeepAspectRatio);
    // A picture that fits keeps its natural size; it is only ever scaled down.
    if (natural.width() <= area.width() && natural.height() <= area.height())
        fitted = natural;
    const QRectF target(area.x() + (area.width() - fitted.width()) / 2.0,
                        area.y() + (area.height() - fitted.height()) / 2.0, fitted.width(),
                        fitted.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target is in logical units but the source rectangle in the pixmap's own pixels, so a
    // high-density picture is drawn with all its detail.
    painter.drawPixmap(target, picture, QRectF(QPointF(0, 0), picture.size()));
    if (withTitle) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(QRect(0, area.bottom() + 2, width(), titleHeight), Qt::AlignHCenter | Qt::AlignVCenter,
                         lines.join(QLatin1Char('\n')));
    }
}

void DNButton::paintTitleInImage(QPainter &painter)
{
    const QSizeF natural = shownImage_.deviceIndependentSize();
    const qreal ends = titleInImage_.endWidth;
    // Stretched only sideways, between the two ends; otherwise drawn as it is, centred.
    const qreal extra = ends > 0 ? qMax<qreal>(0, width() - natural.width()) : 0;
    const QPointF origin((width() - natural.width() - extra) / 2.0, (height() - natural.height()) / 2.0);
    if (!isEnabled())
        painter.setOpacity(0.45);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap picture = drawnImage();
    const qreal ratio = shownImage_.devicePixelRatio();
    if (extra > 0) {
        // The ends keep their width and the middle takes all the stretch: a picture 100 wide with
        // ends of 10 on a button 140 wide has its middle of 80 drawn 120 wide. The two ends
        // together must be narrower than the picture.
        const qreal middle = natural.width() - 2 * ends;
        const QRectF left(origin, QSizeF(ends, natural.height()));
        const QRectF centre(left.topRight(), QSizeF(middle + extra, natural.height()));
        const QRectF right(centre.topRight(), QSizeF(ends, natural.height()));
        painter.drawPixmap(left, picture, QRectF(0, 0, ends * ratio, natural.height() * ratio));
        painter.drawPixmap(centre, picture, QRectF(ends * ratio, 0, middle * ratio, natural.height() * ratio));
        painter.drawPixmap(right, picture,
                           QRectF((ends + middle) * ratio, 0, ends * ratio, natural.height() * ratio));
    } else {
        painter.drawPixmap(QRectF(origin, natural), picture, QRectF(QPointF(0, 0), picture.size()));
    }
    QColor ink = titleInImage_.normal;
    // Copies of a pixmap share its cache key, which tells which picture is showing. If one pixmap
    // serves as both, the pressed ink is preferred; an invalid colour leaves the normal ink.
    if (shownImage_.cacheKey() == alternateImage_.cacheKey() && titleInImage_.pressed.isValid())
        ink = titleInImage_.pressed;
    else if (shownImage_.cacheKey() == highlightImage_.cacheKey() && titleInImage_.highlight.isValid())
        ink = titleInImage_.highlight;
    // The area is given in the picture's coordinates, so it moves with the picture and widens with
    // its middle.
    const QRectF area = titleInImage_.area.translated(origin).adjusted(0, 0, extra, 0);
    painter.setPen(drawnInk(ink));
    painter.setFont(font());
    painter.drawText(area, titleInImage_.flags, text());
}

QPixmap DNButton::drawnImage() const
{
    // The grey copy has a cache key of its own, so callers compare and measure shownImage_ and use
    // this result only for drawing.
    return isEnabled() ? shownImage_ : greyed(shownImage_);
}

QColor DNButton::drawnInk(const QColor &ink) const
{
    if (isEnabled())
        return ink;
    // Uses the same weighting as greyed, so pure red becomes 87, 87, 87.
    const int grey = qGray(ink.rgb());
    return QColor(grey, grey, grey, ink.alpha());
}

void DNButton::paintEvent(QPaintEvent *event)
{
    // Both paint methods below count on a picture being present. The base class opens its own
    // painter on the button, so it has to run before one is made here.
    if (shownImage_.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (hasTitleInImage())
        paintTitleInImage(painter);
    else
        paintImage(painter, true);
}
