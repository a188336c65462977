/*
 * Draws and animates photos flying from a stack of cards into a movie icon, using plain layer
 * records painted by hand. makeReady() lays out the layers and prepares the curve and its
 * animation. imageBeginEncoding() then either fills the stack or starts a flight,
 * moveAlongFlight() places the flying copy at each step, and animationDidStop() puts its picture
 * into the movie's screen. One flag, aniamtionStoped_, holds back new flights until the last one
 * and a short pause are over. Layer frames have y upward, and drawLayer() alone turns them into
 * widget coordinates.
 */
#include "ui/slideshow/ImgEncodeProgressView.h"

#include "core/image/DNImageFunctions.h"
#include "core/platform/DNBundle.h"

#include <QEasingCurve>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace {

constexpr double kBorderWidth = 4.0;
constexpr double kShadowRadius = 3.0;
constexpr double kShadowOpacity = 0.7;

QRectF inset(const QRectF &rect, double by)
{
    return rect.adjusted(by, by, -by, -by);
}

} // namespace

ImgEncodeProgressView::ImgEncodeProgressView(QSize size, QWidget *parent) : QWidget(parent)
{
    setFixedSize(size);
    makeReady();
}

ImgEncodeProgressView::~ImgEncodeProgressView() = default;

QRectF ImgEncodeProgressView::iconRect() const
{
    // For the stack frame (0, 5, 160, 160) this is (25, 30, 110, 110). It depends on the stack
    // layer, so that one has to exist first.
    return inset(imageStackLayer_.exists ? imageStackLayer_.frame : QRectF(), 25);
}

QImage ImgEncodeProgressView::createStackImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The margin of 20 leaves room for turned corners: in a picture of 160 the card is 120 wide,
    // and at the largest angle it reaches about 77 from the centre, within the 80 there are.
    const QRectF base = inset(QRectF(QPointF(0, 0), QSizeF(size)), 20);
    for (int card = 0; card < 3; ++card) {
        painter.save();
        // From 0 to just under 0.35 radians, about 20 degrees, and in one direction only.
        const double radians = double(QRandomGenerator::global()->bounded(3500)) / 10000.0;
        // Moving the origin to the card's centre and back makes the card turn about its middle,
        // not about the picture's corner.
        painter.translate(base.center());
        painter.rotate(radians * 180.0 / M_PI);
        painter.translate(-base.center());
        QPainterPath ring;
        // With the odd-even rule the inner rectangle is a hole, leaving a white rim 5 wide.
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRect(base);
        ring.addRect(inset(base, 5));
        painter.fillPath(ring, Qt::white);
        painter.fillRect(inset(base, 5), Qt::lightGray);
        painter.restore();
    }
    return image;
}

// The order matters: the photo's frame comes from the stack, the screen's from the movie icon, and
// the curve from both. Each part is built once, so a repeated call keeps existing layers and their
// pictures.
void ImgEncodeProgressView::makeReady()
{
    const QSizeF F = size();
    if (!imageStackLayer_.exists) {
        imageStackLayer_.exists = true;
        imageStackLayer_.frame = QRectF(0, 5, 160, 160);
        imageStackLayer_.contents = createStackImage(QSize(160, 160));
    }
    if (!myCurrentLayer_.exists) {
        myCurrentLayer_.exists = true;
        myCurrentLayer_.frame = iconRect();
        myCurrentLayer_.background = Qt::black;
        myCurrentLayer_.borderWidth = kBorderWidth;
        myCurrentLayer_.shadow = true;
    }
    if (!animateLayer_.exists) {
        animateLayer_.exists = true;
        animateLayer_.borderWidth = kBorderWidth;
        animateLayer_.shadow = true;
        animateLayer_.hidden = true;
    }
    if (!movieIconLayer_.exists) {
        movieIconLayer_.exists = true;
        movieIconLayer_.contents = QImage(DNBundle::pathForResource(QStringLiteral("images/slideshow/movie.png")));
        const QSizeF icon = movieIconLayer_.contents.size();
        // Flush with the right edge. As y runs upward, -8 puts the icon's lower edge 8 below the
        // view.
        movieIconLayer_.frame = QRectF(F.width() - icon.width(), -8, icon.width(), icon.height());
    }
    if (!thumbnailLayer_.exists) {
        thumbnailLayer_.exists = true;
        const QRectF movie = movieIconLayer_.frame;
        // top() is the smaller y, here the lower edge, so the screen starts 50 above the icon's
        // bottom.
        tbRect_ = QRectF(movie.left() + 22, movie.top() + 50, 125, 97);
        thumbnailLayer_.frame = tbRect_;
    }
    start_point_ = QPointF(iconRect().center().x() + 5, iconRect().center().y());
    end_point_ = QPointF(movieIconLayer_.frame.center().x(), start_point_.y());
    if (aniamtePath_.isEmpty()) {
        // Up to the top of the view and down into the movie.
        const double dx = end_point_.x() - start_point_.x();
        aniamtePath_.moveTo(start_point_);
        // The second control point pulls the curve up without the curve reaching it. As both ends
        // have the same height, the peak is 4/9 of the way there: in a view 200 high, from 85 to
        // about 136.
        aniamtePath_.cubicTo(QPointF(start_point_.x() + 0.3 * dx, start_point_.y()),
                             QPointF(start_point_.x() + 0.5 * dx, F.height()), end_point_);
        flight_ = new QVariantAnimation(this);
        flight_->setDuration(kFlightMs);
        flight_->setStartValue(0.0);
        flight_->setEndValue(1.0);
        QEasingCurve easeInOut(QEasingCurve::BezierSpline);
        // A slow start and a slow end, as in the usual ease-in-out curve.
        easeInOut.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
        flight_->setEasingCurve(easeInOut);
        connect(flight_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &value) { moveAlongFlight(value.toDouble()); });
        // finished() comes when the animation reaches its end, not when stop() cuts it short.
        connect(flight_, &QVariantAnimation::finished, this, [this] { animationDidStop(true); });
    }
    aniamtionStoped_ = true;
    update();
}

QImage ImgEncodeProgressView::thumbnailOf(const QString &path)
{
    return ThumbnailOfImage(path, kThumbnailPixels, kThumbnailPixels);
}

// The first photo is just placed on the stack. Photos that arrive during a flight or the pause
// after it are skipped, and the stack keeps the one it has. If a thumbnail could not be made, the
// stack counts as empty and the next photo is placed like a first one.
bool ImgEncodeProgressView::imageBeginEncoding(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (myCurrentLayer_.contents.isNull()) {
        myCurrentLayer_.contents = thumbnailOf(path);
        update();
        return false;
    }
    if (!aniamtionStoped_)
        return false;
    // The photo on the stack takes off; the new one takes its place.
    animateLayer_.contents = myCurrentLayer_.contents;
    animateLayer_.frame = myCurrentLayer_.frame;
    animateLayer_.rotation = 0;
    animateLayer_.hidden = false;
    myCurrentLayer_.contents = thumbnailOf(path);
    aniamtionStoped_ = false;
    // start() does nothing on a running animation, so it is stopped first to begin again from the
    // stack.
    flight_->stop();
    flight_->start();
    update();
    return true;
}

void ImgEncodeProgressView::forgetPhotos()
{
    // A flight cut short here does not reach animationDidStop(), so the layers and the flag are
    // put back by hand below.
    if (flight_)
        flight_->stop();
    myCurrentLayer_.contents = QImage();
    animateLayer_.contents = QImage();
    animateLayer_.hidden = true;
    thumbnailLayer_.contents = QImage();
    thumbnailLayer_.frame = tbRect_;
    aniamtionStoped_ = true;
    update();
}

void ImgEncodeProgressView::moveAlongFlight(double progress)
{
    // The path functions accept only values from 0 to 1, and an easing curve may step slightly
    // outside.
    const double at = std::clamp(progress, 0.0, 1.0);
    animateLayer_.frame.moveCenter(aniamtePath_.pointAtPercent(at));
    // The path's angles are measured with y downward; the layers have it upward.
    animateLayer_.rotation = -aniamtePath_.angleAtPercent(at);
    update();
}

void ImgEncodeProgressView::animationDidStop(bool)
{
    animateLayer_.hidden = true;
    if (thumbnailLayer_.exists) {
        thumbnailLayer_.contents = animateLayer_.contents;
        thumbnailLayer_.frame = fittedRect(animateLayer_.contents.size(), tbRect_);
    }
    update();
    // The flag stays false through the pause, so flights start at least about 1.5 seconds apart.
    // With this as context, the timer does nothing once the view is gone.
    QTimer::singleShot(kPauseAfterFlightMs, this, [this] { delay_enable_animation(); });
}

// Compares the two scale ratios to find the tighter side. An image of 120 x 80 in 125 x 97 takes
// the full width and is 83.3 high, 6.8 from either edge; one of 80 x 120 takes the full height and
// is 64.7 wide. An empty image gets the whole rect, which avoids dividing by zero.
QRectF ImgEncodeProgressView::fittedRect(QSizeF image, const QRectF &rect)
{
    const double w = image.width(), h = image.height();
    const double W = rect.width(), H = rect.height();
    if (w <= 0 || h <= 0)
        return rect;
    if (w / W > h / H) {
        const double shown = h * W / w;
        return QRectF(rect.x(), rect.y() + (H - shown) / 2, W, shown);
    }
    const double shown = w * H / h;
    return QRectF(rect.x() + (W - shown) / 2, rect.y(), shown, H);
}

void ImgEncodeProgressView::drawLayer(QPainter &painter, const Layer &layer) const
{
    if (!layer.exists || layer.hidden || layer.frame.isEmpty())
        return;
    // From the layers' coordinates (origin at the bottom left) to the widget's.
    const QRectF frame = layer.frame;
    // Only the centre needs flipping: at y 85 in a view 200 high it lies 115 below the top. The
    // contents are drawn upright around it.
    const QPointF centre(frame.center().x(), height() - frame.center().y());
    painter.save();
    painter.translate(centre);
    // QPainter turns clockwise, the layer counter-clockwise. A curve climbing at 45 degrees has
    // the path angle 315 and so rotation -315; the painter turns by 315, which looks like 45
    // counter-clockwise.
    painter.rotate(-layer.rotation);
    const QRectF box(-frame.width() / 2, -frame.height() / 2, frame.width(), frame.height());
    if (layer.shadow) {
        // The rings overlap and grow darker inward, with alpha 22, 44 and 66 for rings 3, 2 and 1,
        // which imitates a soft edge.
        for (int ring = int(kShadowRadius); ring >= 1; --ring) {
            const double alpha = kShadowOpacity / (kShadowRadius + 1) * (kShadowRadius + 1 - ring);
            painter.fillRect(box.adjusted(-ring, -ring, ring, ring), QColor(0, 0, 0, int(alpha * 255 / 2)));
        }
    }
    if (layer.background.isValid())
        painter.fillRect(box, layer.background);
    if (!layer.contents.isNull())
        painter.drawImage(box, layer.contents);
    if (layer.borderWidth > 0) {
        // A pen is centred on its line, so drawing half a width further in keeps the border inside
        // the frame.
        const double half = layer.borderWidth / 2;
        painter.setPen(QPen(Qt::white, layer.borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(half, half, -half, -half));
    }
    painter.restore();
}

void ImgEncodeProgressView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // From bottom to top: the flying photo passes over the stack but behind the movie icon, and
    // the screen's picture covers the icon.
    for (const Layer *layer : {&imageStackLayer_, &myCurrentLayer_, &animateLayer_, &movieIconLayer_, &thumbnailLayer_})
        drawLayer(painter, *layer);
}
