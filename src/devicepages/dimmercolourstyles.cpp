/*
 * Builds once the seven slider-handle styles, indexed by colour code in the order red, green,
 * blue, amber, tungsten, daylight, none. Each style pairs a sheet, with one four-stop vertical
 * gradient for enabled handles and another for disabled ones, with the text shown for that colour.
 * Of and ButtonText guard the code before indexing.
 */
#include "dimmercolourstyles.h"

namespace {

struct Rgba
{
    int r, g, b;
};

// The middle stops at 0.445 and 0.455 sit close together, so the colour changes almost sharply at
// mid-handle. alpha is applied to all four stops.
QString Gradient(const Rgba (&stops)[4], int alpha)
{
    static const char *const positions[4] = {"0", "0.445", "0.455", "1"};
    QString text = QStringLiteral("qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1");
    for (int i = 0; i < 4; ++i)
        text += QStringLiteral(", stop:%1 rgba(%2, %3, %4, %5)")
                    .arg(QLatin1String(positions[i]))
                    .arg(stops[i].r)
                    .arg(stops[i].g)
                    .arg(stops[i].b)
                    .arg(alpha);
    return text + QLatin1Char(')');
}

// Enabled handles are always fully opaque (alpha 255); only the disabled gradient takes the alpha
// given.
DimmerColourStyles::Style Make(const char *text, const Rgba (&enabled)[4], const Rgba (&disabled)[4],
                               int disabledAlpha)
{
    return {QStringLiteral("QSlider::handle:vertical {\n\tbackground: ") + Gradient(enabled, 255)
                + QStringLiteral(";\n}\n\nQSlider::handle:vertical:disabled {\n\tbackground: ")
                + Gradient(disabled, disabledAlpha) + QStringLiteral(";\n}"),
            QString::fromLatin1(text)};
}

// The order must follow the colour codes 0-6, since Of and ButtonText index by position. The texts
// keep their padding exactly as written.
QVector<DimmerColourStyles::Style> Build()
{
    // Red and green are greyed as the pixel driver's red and green handles.
    return {
        Make("Red  ", {{255, 176, 176}, {255, 64, 64}, {255, 48, 48}, {240, 0, 0}},
             {{176, 112, 112}, {160, 90, 90}, {144, 84, 84}, {128, 76, 76}}, 192),
        Make("Green", {{8, 255, 8}, {0, 168, 0}, {0, 162, 0}, {0, 144, 0}},
             {{116, 192, 116}, {96, 160, 96}, {90, 144, 90}, {76, 128, 76}}, 192),
        Make("Blue  ", {{192, 192, 255}, {64, 64, 255}, {48, 48, 255}, {0, 0, 255}},
             {{138, 138, 215}, {109, 109, 205}, {106, 106, 204}, {90, 90, 199}}, 192),
        Make("Amber", {{255, 236, 176}, {255, 207, 64}, {255, 204, 48}, {240, 181, 0}},
             {{218, 209, 182}, {198, 184, 140}, {194, 180, 135}, {194, 177, 124}}, 208),
        Make("Tungsten", {{255, 254, 253}, {255, 239, 223}, {255, 238, 221}, {255, 235, 215}},
             {{251, 250, 249}, {227, 223, 219}, {226, 222, 218}, {224, 220, 219}}, 224),
        Make("Daylight", {{253, 254, 255}, {223, 239, 255}, {221, 238, 255}, {215, 235, 255}},
             {{249, 250, 251}, {219, 223, 227}, {218, 222, 226}, {216, 220, 224}}, 224),
        Make("<none>", {{210, 210, 210}, {152, 152, 152}, {151, 151, 151}, {112, 112, 112}},
             {{192, 192, 192}, {176, 176, 176}, {175, 175, 175}, {160, 160, 160}}, 192),
    };
}

} // namespace

// Built on the first call and shared by every later one.
const QVector<DimmerColourStyles::Style> &DimmerColourStyles::All()
{
    static const QVector<Style> styles = Build();
    return styles;
}

// Any code outside the range gets the None entry's style.
const DimmerColourStyles::Style &DimmerColourStyles::Of(int code)
{
    return All().at(code >= 0 && code < Count ? code : None);
}

// Colours before None show their own text. None and any out-of-range or negative code show the
// output's name instead.
QString DimmerColourStyles::ButtonText(int code, const QString &outputName)
{
    return code >= 0 && code < None ? All().at(code).text : outputName;
}
