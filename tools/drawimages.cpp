// Draws the images of the main window and the virtual transmitter into the
// folder given on the command line:
//   drawimages <folder>
// (the help pages' drawings go to <folder>/HTMLHelp/images, the desktop
// menu's icon to <folder>/icons/hicolor)
// Every picture is drawn here with QPainter on a transparent background, so
// the resource tree holds nothing that was not made by this program. Colours
// are mid-tones with a darker outline, so each image stays readable on the
// light theme and on the inverted night theme.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>

#include <functional>

namespace {

const QColor kOutline(52, 60, 70);
const QColor kSlate(96, 108, 122);
const QColor kBlue(38, 112, 196);
const QColor kGreen(46, 164, 70);
const QColor kRed(214, 52, 40);
const QColor kAmber(236, 164, 24);
const QColor kPurple(176, 60, 204);
const QColor kPaper(250, 250, 246);

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void Smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPen Pen(const QColor &colour, qreal width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Solid arrow head pointing along the angle (degrees, 0 = right, 90 = up).
QPolygonF ArrowHead(QPointF tip, qreal angleDegrees, qreal length, qreal halfWidth)
{
    const qreal a = qDegreesToRadians(angleDegrees);
    const QPointF dir(qCos(a), -qSin(a));
    const QPointF normal(-dir.y(), dir.x());
    const QPointF base = tip - dir * length;
    return QPolygonF({tip, base + normal * halfWidth, base - normal * halfWidth});
}

// Radio waves emblem used by the window icon and the logo.
void DrawWaves(QPainter &p, QPointF centre, qreal unit, const QColor &colour, int rings = 2)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, unit * 0.9, unit * 0.9);
    p.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= rings; ++ring) {
        const qreal r = unit * (1.2 + 1.3 * ring);
        const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        p.setPen(Pen(colour, unit * 0.75));
        p.drawArc(box, 40 * 16, 100 * 16);
        p.drawArc(box, 220 * 16, 100 * 16);
    }
}

// Drawn on a 48 x 48 grid and scaled, so the window icon and the desktop's
// menu icons (hicolor sizes) are one picture. Below 32 pixels two rings and
// a thin outline blur into each other, so the small sizes get one bold ring
// on a tile that fills the square.
QImage WindowIcon(int size = 48)
{
    const bool small = size < 32;
    QImage image = Blank(size, size);
    QPainter p(&image);
    Smooth(p);
    p.scale(size / 48.0, size / 48.0);
    QLinearGradient fill(0, 0, 0, 48);
    fill.setColorAt(0, kBlue.lighter(130));
    fill.setColorAt(1, kBlue.darker(130));
    p.setPen(Pen(kOutline, small ? 3 : 2));
    p.setBrush(fill);
    if (small) {
        p.drawRoundedRect(QRectF(1.5, 1.5, 45, 45), 9, 9);
        DrawWaves(p, QPointF(24, 24), 5.2, kPaper, 1);
    } else {
        p.drawRoundedRect(QRectF(3, 3, 42, 42), 9, 9);
        DrawWaves(p, QPointF(24, 24), 3.2, kPaper);
    }
    return image;
}

// The dongle with its status light in the colour of its radio family. The
// title bar draws the radio texts (white, bold) over this picture, so it is
// kept dark throughout: no pixel may be lighter than white text can stand
// on. The light sits near the plug, away from where the texts end.
QImage RadioDongle(const QColor &light, int scale = 1)
{
    const QColor rim(96, 104, 116);
    QImage image = Blank(84 * scale, 42 * scale);
    QPainter p(&image);
    Smooth(p);
    p.scale(scale, scale);
    // USB plug on the left.
    p.setPen(Pen(rim, 1));
    p.setBrush(QColor(52, 57, 64));
    p.drawRect(QRectF(3.5, 15.5, 13, 11));
    p.setBrush(rim);
    p.drawRect(QRectF(6, 18, 3, 2));
    p.drawRect(QRectF(6, 22, 3, 2));
    // Body.
    QLinearGradient body(0, 10, 0, 32);
    body.setColorAt(0, QColor(58, 64, 74));
    body.setColorAt(1, QColor(28, 31, 36));
    p.setPen(Pen(rim, 1.2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(16, 10, 52, 22), 6, 6);
    // Antenna on the right.
    p.setPen(Pen(rim, 2.5));
    p.drawLine(QPointF(69, 21), QPointF(80, 21));
    // Status light with a glow.
    QRadialGradient glow(QPointF(25, 21), 6);
    glow.setColorAt(0, light);
    glow.setColorAt(0.45, QColor(light.red(), light.green(), light.blue(), 170));
    glow.setColorAt(1, QColor(light.red(), light.green(), light.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(25, 21), 6, 6);
    return image;
}

// One LED of a chase picture, lit or dark.
void DrawLed(QPainter &p, QPointF centre, qreal radius, bool lit, const QColor &colour)
{
    p.setPen(Pen(kOutline, 1));
    if (lit) {
        QRadialGradient g(centre, radius);
        g.setColorAt(0, colour.lighter(160));
        g.setColorAt(1, colour);
        p.setBrush(g);
    } else {
        p.setBrush(QColor(150, 156, 164, 120));
    }
    p.drawEllipse(centre, radius, radius);
}

// Input/output unit chase: four LEDs, the lit one bounces end to end.
QImage GatraChase(int frame)
{
    static const int lit[6] = {0, 1, 2, 3, 2, 1};
    QImage image = Blank(56, 12);
    QPainter p(&image);
    Smooth(p);
    for (int led = 0; led < 4; ++led)
        DrawLed(p, QPointF(7 + 14 * led, 6), 4.5, led == lit[frame], kGreen);
    return image;
}

// Other devices: one LED that blinks.
QImage OtherChase(int frame)
{
    QImage image = Blank(16, 12);
    QPainter p(&image);
    Smooth(p);
    DrawLed(p, QPointF(8, 6), 4.5, frame == 0, kGreen);
    return image;
}

// Upward pointer that bobs by one pixel per frame.
QImage Pointer(int frame)
{
    static const int offset[4] = {0, 1, 2, 1};
    QImage image = Blank(16, 16);
    QPainter p(&image);
    Smooth(p);
    const qreal top = 1.5 + offset[frame];
    QPainterPath arrow;
    arrow.moveTo(8, top);
    arrow.lineTo(14, top + 6);
    arrow.lineTo(10, top + 6);
    arrow.lineTo(10, top + 11);
    arrow.lineTo(6, top + 11);
    arrow.lineTo(6, top + 6);
    arrow.lineTo(2, top + 6);
    arrow.closeSubpath();
    p.setPen(Pen(kOutline, 1));
    p.setBrush(kRed);
    p.drawPath(arrow);
    return image;
}

QPainterPath Star(QPointF centre, qreal outer, qreal inner, int points, qreal turnDegrees)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a = qDegreesToRadians(turnDegrees + 180.0 * i / points);
        const QPointF pt(centre.x() + r * qSin(a), centre.y() - r * qCos(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QImage Sparkle()
{
    QImage image = Blank(40, 40);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(QColor(196, 120, 0), 1.2));
    QRadialGradient g(QPointF(20, 20), 18);
    g.setColorAt(0, QColor(255, 255, 230));
    g.setColorAt(1, kAmber);
    p.setBrush(g);
    p.drawPath(Star(QPointF(20, 20), 18, 4, 4, 0));
    p.setBrush(QColor(255, 236, 160));
    p.drawPath(Star(QPointF(31, 9), 6, 1.5, 4, 45));
    p.drawPath(Star(QPointF(9, 31), 4.5, 1.2, 4, 45));
    return image;
}

QImage TweakGrid()
{
    QImage image = Blank(26, 26);
    QPainter p(&image);
    p.setPen(QPen(QColor(128, 128, 128, 90), 1));
    for (int i = 1; i < 4; ++i) {
        const int at = 1 + i * 6;
        p.drawLine(1, at, 24, at);
        p.drawLine(at, 1, at, 24);
    }
    p.setPen(QPen(QColor(96, 96, 96, 170), 1));
    p.drawRect(0, 0, 25, 25);
    return image;
}

// The untweaked response: a straight line from dark to full.
QImage TweakBlank()
{
    QImage image = Blank(25, 25);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(kBlue, 1.6));
    p.drawLine(QPointF(1.5, 23.5), QPointF(23.5, 1.5));
    return image;
}

// A dimmer's screw terminals (two, four or six), spread evenly over the
// 72-pixel block as the page spreads the terminal labels.
QImage TerminalBlock(int count)
{
    QImage image = Blank(12, 72);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(QColor(24, 96, 40), 1));
    p.setBrush(kGreen);
    p.drawRoundedRect(QRectF(0.5, 0.5, 11, 71), 2, 2);
    const qreal pitch = 72.0 / count;
    for (int i = 0; i < count; ++i) {
        const QPointF centre(6, pitch / 2 + pitch * i);
        p.setPen(Pen(kOutline, 0.8));
        p.setBrush(QColor(206, 210, 216));
        p.drawEllipse(centre, 4, 4);
        p.setPen(Pen(kOutline, 1.2));
        p.drawLine(centre + QPointF(-2.4, 2.4), centre + QPointF(2.4, -2.4));
    }
    return image;
}

// Nine fader caps, one per 12-pixel channel row.
QImage FaderBoard()
{
    QImage image = Blank(14, 109);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(kOutline, 1));
    p.setBrush(QColor(120, 128, 138, 150));
    p.drawRoundedRect(QRectF(0.5, 0.5, 13, 108), 2, 2);
    for (int i = 0; i < 9; ++i) {
        const qreal y = 6.5 + 12 * i;
        p.setPen(Pen(kOutline, 1));
        p.drawLine(QPointF(3, y), QPointF(11, y));
        const qreal x = 4 + (i * 3) % 7;
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(x - 1.5, y - 3.5, 3, 7), 1, 1);
    }
    return image;
}

QImage Restart()
{
    QImage image = Blank(25, 25);
    QPainter p(&image);
    Smooth(p);
    const QRectF circle(4.5, 4.5, 16, 16);
    p.setPen(Pen(kOutline, 4));
    p.drawArc(circle, 100 * 16, 290 * 16);
    p.setPen(Pen(kBlue, 2.2));
    p.drawArc(circle, 100 * 16, 290 * 16);
    p.setPen(Pen(kOutline, 1));
    p.setBrush(kBlue);
    p.drawPolygon(ArrowHead(QPointF(17.5, 5.0), 0, 6, 4));
    return image;
}

QImage Lock()
{
    QImage image = Blank(25, 25);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(kOutline, 4));
    p.drawArc(QRectF(7, 3, 11, 14), 0, 180 * 16);
    p.drawLine(QPointF(7, 10), QPointF(7, 12));
    p.drawLine(QPointF(18, 10), QPointF(18, 12));
    p.setPen(Pen(QColor(186, 192, 200), 2));
    p.drawArc(QRectF(7, 3, 11, 14), 0, 180 * 16);
    p.drawLine(QPointF(7, 10), QPointF(7, 12));
    p.drawLine(QPointF(18, 10), QPointF(18, 12));
    p.setPen(Pen(kOutline, 1.2));
    p.setBrush(kAmber);
    p.drawRoundedRect(QRectF(4.5, 11.5, 16, 11), 2, 2);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(12.5, 16), 1.5, 1.5);
    p.drawLine(QPointF(12.5, 16), QPointF(12.5, 19.5));
    return image;
}

void DrawClipboard(QPainter &p)
{
    p.setPen(Pen(kOutline, 1.2));
    p.setBrush(QColor(176, 126, 70));
    p.drawRoundedRect(QRectF(3.5, 3.5, 15, 19), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(5.5, 6.5, 11, 14));
    p.setBrush(QColor(186, 192, 200));
    p.drawRoundedRect(QRectF(7.5, 2, 7, 4), 1, 1);
    p.setPen(Pen(QColor(150, 156, 164), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(7.5, 10.5 + 3 * i), QPointF(13, 10.5 + 3 * i));
}

// Clipboard with a green arrow leaving it (copy) or entering it (paste).
QImage ClipboardArrow(bool outward)
{
    QImage image = Blank(25, 25);
    QPainter p(&image);
    Smooth(p);
    DrawClipboard(p);
    const qreal y = 17;
    const QPointF from = outward ? QPointF(12, y) : QPointF(23, y);
    const QPointF to = outward ? QPointF(23.5, y) : QPointF(11.5, y);
    p.setPen(Pen(kOutline, 4.5));
    p.drawLine(from, to - QPointF(outward ? 4 : -4, 0));
    p.setPen(Pen(kGreen, 2.5));
    p.drawLine(from, to - QPointF(outward ? 4 : -4, 0));
    p.setPen(Pen(kOutline, 1));
    p.setBrush(kGreen);
    p.drawPolygon(ArrowHead(to, outward ? 0 : 180, 6, 4.5));
    return image;
}

// Logo for the title bar's help button: the waves emblem and a wordmark bar.
QImage Logo()
{
    QImage image = Blank(60, 46);
    QPainter p(&image);
    Smooth(p);
    DrawWaves(p, QPointF(30, 19), 3.0, QColor(120, 180, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 226, 234));
    p.drawRoundedRect(QRectF(14, 36, 32, 4), 2, 2);
    return image;
}

// The help face shown while the pointer is over the logo.
QImage HelpFace()
{
    QImage image = Blank(60, 46);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(QColor(220, 226, 234), 2));
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(30, 23), 17, 17);
    QPainterPath mark;
    mark.moveTo(24, 18);
    mark.cubicTo(24, 10, 36, 10, 36, 17);
    mark.cubicTo(36, 22, 30, 22, 30, 27);
    p.setPen(Pen(kPaper, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(30, 33), 2.4, 2.4);
    return image;
}

QImage FaderIcon()
{
    QImage image = Blank(25, 25);
    QPainter p(&image);
    Smooth(p);
    const qreal caps[3] = {15, 7, 12};
    for (int i = 0; i < 3; ++i) {
        const qreal x = 5.5 + 7 * i;
        p.setPen(Pen(kOutline, 2));
        p.drawLine(QPointF(x, 3), QPointF(x, 22));
        p.setPen(Pen(kOutline, 1));
        p.setBrush(i == 1 ? kBlue : kSlate.lighter(140));
        p.drawRoundedRect(QRectF(x - 3.5, caps[i] - 2.5, 7, 5), 1.5, 1.5);
    }
    return image;
}

QImage NetworkIcon()
{
    QImage image = Blank(25, 25);
    QPainter p(&image);
    Smooth(p);
    const QPointF hub(12.5, 9);
    const QPointF nodes[3] = {QPointF(4.5, 20), QPointF(12.5, 21), QPointF(20.5, 20)};
    p.setPen(Pen(kOutline, 1.6));
    for (const QPointF &n : nodes)
        p.drawLine(hub, n);
    p.setPen(Pen(kOutline, 1));
    p.setBrush(kGreen);
    for (const QPointF &n : nodes)
        p.drawEllipse(n, 3, 3);
    p.setBrush(kBlue);
    p.drawEllipse(hub, 4.5, 4.5);
    p.setPen(Pen(kBlue, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(5, 1.5, 15, 15), 45 * 16, 90 * 16);
    return image;
}

QImage RangeIcon()
{
    QImage image = Blank(25, 25);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(kOutline, 2));
    p.drawLine(QPointF(3, 6), QPointF(3, 19));
    p.drawLine(QPointF(22, 6), QPointF(22, 19));
    p.drawLine(QPointF(8, 12.5), QPointF(17, 12.5));
    p.setPen(Pen(kOutline, 1));
    p.setBrush(kBlue);
    p.drawPolygon(ArrowHead(QPointF(5.5, 12.5), 180, 5, 4));
    p.drawPolygon(ArrowHead(QPointF(19.5, 12.5), 0, 5, 4));
    return image;
}

QImage MoonIcon()
{
    QImage image = Blank(25, 25);
    QPainter p(&image);
    Smooth(p);
    QPainterPath disc;
    disc.addEllipse(QPointF(12, 12.5), 9, 9);
    QPainterPath bite;
    bite.addEllipse(QPointF(17, 8.5), 7.5, 7.5);
    p.setPen(Pen(kOutline, 1.2));
    p.setBrush(QColor(240, 196, 60));
    p.drawPath(disc.subtracted(bite));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 196, 60));
    p.drawPath(Star(QPointF(20, 18), 3, 1, 4, 0));
    return image;
}

// Day theme: a sun with eight rays.
QImage SunIcon()
{
    QImage image = Blank(25, 25);
    QPainter p(&image);
    Smooth(p);
    const QPointF centre(12.5, 12.5);
    p.setPen(Pen(QColor(226, 150, 20), 1.8));
    for (int ray = 0; ray < 8; ++ray) {
        const qreal a = qDegreesToRadians(ray * 45.0);
        const QPointF dir(qCos(a), qSin(a));
        p.drawLine(centre + dir * 8.0, centre + dir * 11.0);
    }
    p.setPen(Pen(kOutline, 1.2));
    p.setBrush(QColor(246, 200, 52));
    p.drawEllipse(centre, 5.5, 5.5);
    return image;
}

// The status icons are drawn on a 12 x 11 grid; scale 2 gives the 24 x 22
// icons of the device list rows.

// Missing device: a faint dashed outline of a device.
QImage PhantomIcon(int scale)
{
    QImage image = Blank(12 * scale, 11 * scale);
    QPainter p(&image);
    Smooth(p);
    p.scale(scale, scale);
    QPen pen(kSlate, 1.2, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(QColor(150, 156, 164, 70));
    p.drawRoundedRect(QRectF(1, 1, 10, 9), 2, 2);
    return image;
}

// Unexpected device: an amber plus in a disc.
QImage InterloperIcon(int scale)
{
    QImage image = Blank(12 * scale, 11 * scale);
    QPainter p(&image);
    Smooth(p);
    p.scale(scale, scale);
    p.setPen(Pen(kOutline, 0.8));
    p.setBrush(kAmber);
    p.drawEllipse(QPointF(6, 5.5), 5, 5);
    p.setPen(Pen(kOutline, 1.6));
    p.drawLine(QPointF(6, 3), QPointF(6, 8));
    p.drawLine(QPointF(3.5, 5.5), QPointF(8.5, 5.5));
    return image;
}

// Conflicting data: a red warning triangle.
QImage ConflictIcon(int scale)
{
    QImage image = Blank(12 * scale, 11 * scale);
    QPainter p(&image);
    Smooth(p);
    p.scale(scale, scale);
    p.setPen(Pen(kOutline, 0.8));
    p.setBrush(kRed);
    p.drawPolygon(QPolygonF({QPointF(6, 0.8), QPointF(11.3, 10.2), QPointF(0.7, 10.2)}));
    p.setPen(Pen(kPaper, 1.4));
    p.drawLine(QPointF(6, 4), QPointF(6, 6.5));
    p.drawPoint(QPointF(6, 8.6));
    return image;
}

QImage OkayIcon()
{
    QImage image = Blank(30, 30);
    QPainter p(&image);
    Smooth(p);
    QPainterPath tick;
    tick.moveTo(5, 16);
    tick.lineTo(12, 23);
    tick.lineTo(25, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(QColor(24, 96, 40), 7));
    p.drawPath(tick);
    p.setPen(Pen(kGreen, 4));
    p.drawPath(tick);
    return image;
}

// Points from the help hint to the logo on the dark title bar.
QImage LeftArrowIcon()
{
    QImage image = Blank(13, 13);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(kOutline, 0.8));
    p.setBrush(kAmber);
    QPainterPath arrow;
    arrow.moveTo(1, 6.5);
    arrow.lineTo(7, 1.5);
    arrow.lineTo(7, 4.5);
    arrow.lineTo(12, 4.5);
    arrow.lineTo(12, 8.5);
    arrow.lineTo(7, 8.5);
    arrow.lineTo(7, 11.5);
    arrow.closeSubpath();
    p.drawPath(arrow);
    return image;
}

// Virtual transmitter: the chase button's running wave, three LEDs lit in
// turn along a curve.
QImage ChaseIcon()
{
    QImage image = Blank(21, 21);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(kSlate, 1.4));
    QPainterPath wave;
    wave.moveTo(2, 15);
    wave.cubicTo(6, 3, 15, 3, 19, 15);
    p.drawPath(wave);
    const QPointF leds[3] = {QPointF(4, 11.5), QPointF(10.5, 6.5), QPointF(17, 11.5)};
    for (int i = 0; i < 3; ++i)
        DrawLed(p, leds[i], 2.8, i != 0, kAmber);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber.darker(130));
    p.drawPolygon(ArrowHead(QPointF(19.5, 19), 0, 5, 2.5));
    p.setPen(Pen(kAmber.darker(130), 1.4));
    p.drawLine(QPointF(5, 19), QPointF(15, 19));
    return image;
}

// Three fader caps, all at the bottom (off) or all at the top (on).
QImage FadersIcon(bool on, int width, int height)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    Smooth(p);
    const qreal spacing = (width - 2) / 3.0;
    for (int i = 0; i < 3; ++i) {
        const qreal x = 1 + spacing * (i + 0.5);
        p.setPen(Pen(kOutline, 1.6));
        p.drawLine(QPointF(x, 2), QPointF(x, height - 2));
        p.setPen(Pen(kOutline, 1));
        p.setBrush(on ? kGreen : kSlate.lighter(140));
        const qreal cap = on ? 4 : height - 4;
        p.drawRoundedRect(QRectF(x - 2.8, cap - 2.5, 5.6, 5), 1.2, 1.2);
    }
    return image;
}

// The override button's small eye.
QImage ShowIcon()
{
    QImage image = Blank(9, 9);
    QPainter p(&image);
    Smooth(p);
    QPainterPath eye;
    eye.moveTo(0.5, 4.5);
    eye.quadTo(4.5, 0, 8.5, 4.5);
    eye.quadTo(4.5, 9, 0.5, 4.5);
    p.setPen(Pen(kOutline, 1));
    p.setBrush(kPaper);
    p.drawPath(eye);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(4.5, 4.5), 1.8, 1.8);
    return image;
}

// The same eye struck through: the override panel can be hidden.
QImage HideIcon()
{
    QImage image = ShowIcon();
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(kRed, 1.2));
    p.drawLine(QPointF(1, 8), QPointF(8, 1));
    return image;
}

// The fader board's background: light brushed steel, fine horizontal grain
// from rows of smoothed noise. Opaque, and drawn from a fixed seed so the
// file is the same on every run. Each pixel is one of 256 tones, so the
// image is indexed: the program keeps it at a byte a pixel.
QImage BrushedSteel()
{
    const int width = 930;
    const int height = 860;
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorCount(256);
    for (int tone = 0; tone < 256; ++tone)
        image.setColor(tone, qRgb(tone, tone, qMin(255, tone + 4)));
    quint32 state = 0x2545F491u;
    auto noise = [&state]() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return int(state % 1000) / 1000.0 - 0.5;
    };
    QVector<double> row(width);
    for (int y = 0; y < height; ++y) {
        const double rowTone = noise() * 6;
        for (int x = 0; x < width; ++x)
            row[x] = noise();
        // A long running average draws the grain out along the row.
        double grain = 0;
        for (int x = 0; x < width; ++x) {
            grain = grain * 0.92 + row[x] * 0.08;
            const double sheen = 8 * qSin(M_PI * y / height);
            const int tone = qBound(0, int(216 + rowTone + sheen + grain * 60), 255);
            image.setPixel(x, y, uint(tone));
        }
    }
    return image;
}

// A tick box, ticked or empty, for the row's chase-all and chase-none buttons.
QImage TickBox(bool ticked)
{
    QImage image = Blank(12, 12);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(kOutline, 1));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(1.5, 1.5, 9, 9), 1.5, 1.5);
    if (ticked) {
        p.setPen(Pen(kGreen.darker(120), 1.8));
        p.drawPolyline(QPolygonF({QPointF(3.5, 6.2), QPointF(5.4, 8.2), QPointF(8.8, 3.6)}));
    }
    return image;
}

// The pixel driver's colour order: one swatch per colour letter, 13 pixels
// apart, so three colours make 40 x 12 and four 53 x 12.
QImage ColourOrder(const QString &order)
{
    QImage image = Blank(13 * order.size() + 1, 12);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(kOutline, 1));
    for (int i = 0; i < order.size(); ++i) {
        const QChar c = order.at(i);
        const QColor colour = c == 'R' ? kRed : c == 'G' ? kGreen : c == 'B' ? kBlue : kPaper;
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(13 * i + 1.5, 1.5, 11, 9), 1.5, 1.5);
    }
    return image;
}

// A channel sequence: a line through the pixels that rises (increment),
// falls (decrement) or does both, with an arrow head at its end.
QImage Sequence(const QVector<QPointF> &points)
{
    QImage image = Blank(16, 16);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(kBlue, 1.8));
    p.drawPolyline(QPolygonF(points));
    const QPointF tip = points.last();
    const QPointF from = points.at(points.size() - 2);
    const qreal angle = qRadiansToDegrees(qAtan2(-(tip.y() - from.y()), tip.x() - from.x()));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(ArrowHead(tip + QPointF(qCos(qDegreesToRadians(angle)), -qSin(qDegreesToRadians(angle))) * 1.5,
                            angle, 5, 3));
    return image;
}

// ---------------------------------------------------------------- help drawings

// A label under a help drawing.
void Caption(QPainter &p, const QRectF &box, const QString &text)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(kOutline);
    p.drawText(box, Qt::AlignCenter, text);
}

// The 2.4 GHz USB dongle: a stick with its plug and a purple light.
QImage HelpUsbDongle()
{
    QImage image = Blank(260, 120);
    QPainter p(&image);
    Smooth(p);
    p.drawImage(QPointF(4, 0), RadioDongle(kPurple, 3));
    Caption(p, QRectF(0, 96, 260, 22), QStringLiteral("2.4 GHz USB dongle"));
    return image;
}

// A device switched into dongle mode: the device box, its radio antenna, a
// blue light and the programming cable leaving it.
QImage HelpDongleModeDevice()
{
    QImage image = Blank(260, 150);
    QPainter p(&image);
    Smooth(p);
    QLinearGradient body(0, 20, 0, 110);
    body.setColorAt(0, QColor(120, 130, 142));
    body.setColorAt(1, QColor(70, 78, 88));
    p.setPen(Pen(kOutline, 2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(60, 24, 150, 88), 10, 10);
    p.setPen(Pen(kOutline, 4));
    p.drawLine(QPointF(190, 24), QPointF(204, 2));
    for (int i = 0; i < 4; ++i)
        DrawLed(p, QPointF(84 + 22 * i, 48), 5, i == 0, QColor(90, 170, 255));
    p.setPen(Pen(kPaper, 1));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(60, 66, 150, 30), Qt::AlignCenter, QStringLiteral("900 MHz"));
    // Cable to the left.
    QPainterPath cable(QPointF(60, 90));
    cable.cubicTo(QPointF(30, 90), QPointF(40, 120), QPointF(8, 120));
    p.setPen(Pen(kOutline, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    Caption(p, QRectF(0, 124, 260, 22), QStringLiteral("900 MHz device in dongle mode"));
    return image;
}

// The programming cable: USB plug, cable, serial adapter and the device plug.
QImage HelpCable()
{
    QImage image = Blank(300, 110);
    QPainter p(&image);
    Smooth(p);
    p.setPen(Pen(kOutline, 1.5));
    p.setBrush(QColor(200, 204, 210));
    p.drawRect(QRectF(6, 34, 30, 22));
    p.setBrush(kOutline);
    p.drawRect(QRectF(12, 40, 6, 4));
    p.drawRect(QRectF(12, 47, 6, 4));
    p.setBrush(kSlate);
    p.drawRoundedRect(QRectF(36, 30, 36, 30), 5, 5);
    QPainterPath cable(QPointF(72, 45));
    cable.cubicTo(QPointF(130, 10), QPointF(170, 90), QPointF(222, 45));
    p.setPen(Pen(kOutline, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    p.setPen(Pen(kOutline, 1.5));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(222, 28, 50, 34), 6, 6);
    p.setBrush(kPaper);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(236 + 11 * i, 45), 3, 3);
    Caption(p, QRectF(0, 82, 300, 22), QStringLiteral("USB programming cable"));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: drawimages <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }

    struct Entry {
        QString name;
        std::function<QImage()> draw;
    };
    QList<Entry> entries = {
        {"Brennick.ico", [] { return WindowIcon(); }},
        {"RadioRed.png", [] { return RadioDongle(kRed); }},
        {"RadioPurple.png", [] { return RadioDongle(kPurple); }},
        {"RadioBlue.png", [] { return RadioDongle(kBlue); }},
        {"Sparkle.png", Sparkle},
        {"TweakGrid.png", TweakGrid},
        {"TweakBlank.png", TweakBlank},
        {"Lumbra672px.png", [] { return TerminalBlock(6); }},
        {"Lumbra472px.png", [] { return TerminalBlock(4); }},
        {"Lumbra272px.png", [] { return TerminalBlock(2); }},
        {"FaderBoard.png", FaderBoard},
        {"Restart.png", Restart},
        {"Lock.png", Lock},
        {"CopyCB.png", [] { return ClipboardArrow(true); }},
        {"PasteCB.png", [] { return ClipboardArrow(false); }},
        {"Velkra.png", Logo},
        {"Help.png", HelpFace},
        {"Fader.png", FaderIcon},
        {"Network.png", NetworkIcon},
        {"Range.png", RangeIcon},
        {"Nighttime.png", MoonIcon},
        {"Daytime.png", SunIcon},
        {"Phantom12.png", [] { return PhantomIcon(1); }},
        {"Interloper12.png", [] { return InterloperIcon(1); }},
        {"Conflict12.png", [] { return ConflictIcon(1); }},
        {"Phantom.png", [] { return PhantomIcon(2); }},
        {"Interloper.png", [] { return InterloperIcon(2); }},
        {"Conflict.png", [] { return ConflictIcon(2); }},
        {"Okay.png", OkayIcon},
        {"LeftArrow.png", LeftArrowIcon},
        {"Chase.png", ChaseIcon},
        {"FadersOff.png", [] { return FadersIcon(false, 21, 21); }},
        {"FadersOn.png", [] { return FadersIcon(true, 20, 22); }},
        {"Show.png", ShowIcon},
        {"Hide.png", HideIcon},
        {"BrushedSteel.png", BrushedSteel},
        {"Checked.png", [] { return TickBox(true); }},
        // The help pages' drawings.
        {"HTMLHelp/images/Phantom.png", [] { return PhantomIcon(4); }},
        {"HTMLHelp/images/Interloper.png", [] { return InterloperIcon(4); }},
        {"HTMLHelp/images/Conflict.png", [] { return ConflictIcon(4); }},
        {"HTMLHelp/images/ZIruri.png", HelpUsbDongle},
        {"HTMLHelp/images/Dongle900.png", HelpDongleModeDevice},
        {"HTMLHelp/images/Harnell.png", HelpCable},
        {"Unchecked.png", [] { return TickBox(false); }},
    };
    for (const char *order : {"RGB", "GRB", "RBG", "BRG", "GBR", "BGR"}) {
        const QString three = QString::fromLatin1(order);
        entries.append({three + ".png", [three] { return ColourOrder(three); }});
        entries.append({three + "W.png", [three] { return ColourOrder(three + 'W'); }});
    }
    entries.append({"Increase.png", [] { return Sequence({{2, 13}, {11, 4}}); }});
    entries.append({"Decrease.png", [] { return Sequence({{2, 3}, {11, 12}}); }});
    entries.append({"IncDec.png", [] { return Sequence({{1, 13}, {7, 4}, {12, 11}}); }});
    entries.append({"DecInc.png", [] { return Sequence({{1, 3}, {7, 12}, {12, 5}}); }});
    for (int frame = 0; frame < 6; ++frame)
        entries.append({QStringLiteral("GatraDM%1.png").arg(frame), [frame] { return GatraChase(frame); }});
    for (int frame = 0; frame < 2; ++frame)
        entries.append({QStringLiteral("otherDM%1.png").arg(frame), [frame] { return OtherChase(frame); }});
    for (int frame = 0; frame < 4; ++frame)
        entries.append({QStringLiteral("Pointer%1.png").arg(frame), [frame] { return Pointer(frame); }});
    // The desktop menu's icon, installed into the hicolor theme.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        entries.append({QStringLiteral("icons/hicolor/%1x%1/apps/brennick.png").arg(size),
                        [size] { return WindowIcon(size); }});

    int failures = 0;
    for (const Entry &entry : entries) {
        const QString path = folder.filePath(entry.name);
        QDir().mkpath(QFileInfo(path).path());
        QImageWriter writer(path, entry.name.endsWith(".ico") ? "ico" : "png");
        if (!writer.write(entry.draw())) {
            err << "cannot write " << path << ": " << writer.errorString() << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
