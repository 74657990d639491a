#include "health/formengine/scales/MinimentalControls.h"

#include "health/formengine/FormControls.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QPainter>
#include <QPolygon>

#include <iterator>

namespace {

const char* const kTemporal[] = {"MinimAnoEstamos", "MinimMesEstamos", "MinimDiaEstamos", "MinimFechaEstamos",
                                 "MinimHoraEstamos"};
const char* const kSpatial[] = {"MinimPaisEstamos", "MinimCiudadEstamos", "MinimDeptoEstamos", "MinimSitioEstamos",
                                "MinimPisoEstamos"};
const char* const kLanguage[] = {"LengRepeticion", "LengLectura", "LengEscritura", "LengCopia"};
const struct {
    const char* name;
    int maximum;
} kTyped[] = {{"MemoriaPuntaje", 3}, {"PuntosAtencion", 5}, {"PuntosEvocacion", 3}, {"puntosDenominacion", 2},
              {"puntosOrdenes", 3}};

static_assert(std::size(kTemporal) == Mmse::kOrientation && std::size(kSpatial) == Mmse::kOrientation);
static_assert(std::size(kLanguage) == Mmse::kLanguage);

QWidget* ctl(QWidget* AForm, const char* AName) { return FormControls::control(AForm, QString::fromUtf8(AName)); }

double number(QWidget* AForm, const char* AName)
{
    double v = 0;
    return FormControls::numberValue(ctl(AForm, AName), v) ? v : 0;
}

} // namespace

namespace MinimentalControls {

QStringList triggers()
{
    QStringList names;
    for (const auto* group : {kTemporal, kSpatial})
        for (size_t i = 0; i < std::size(kTemporal); ++i)
            names << QString::fromUtf8(group[i]);
    for (const char* n : kLanguage)
        names << QString::fromUtf8(n);
    names << QStringLiteral("MinimAlterVisual");
    for (const auto& t : kTyped)
        names << QString::fromUtf8(t.name);
    return names;
}

Mmse::Input read(QWidget* AForm)
{
    Mmse::Input in;
    in.age = int(number(AForm, "MinimEdad"));
    in.visualImpairment = FormControls::valueText(ctl(AForm, "MinimAlterVisual")) == QLatin1String("SI");
    for (size_t i = 0; i < std::size(kTemporal); ++i) {
        in.temporal[i] = FormControls::valueText(ctl(AForm, kTemporal[i]));
        in.spatial[i] = FormControls::valueText(ctl(AForm, kSpatial[i]));
    }
    in.items = {.memory = number(AForm, "MemoriaPuntaje"), .attention = number(AForm, "PuntosAtencion"),
                .recall = number(AForm, "PuntosEvocacion"), .naming = number(AForm, "puntosDenominacion"),
                .commands = number(AForm, "puntosOrdenes")};
    for (size_t i = 0; i < std::size(kLanguage); ++i)
        in.language[i] = FormControls::valueText(ctl(AForm, kLanguage[i]));
    if (auto* nivel = qobject_cast<ImageComboBox*>(ctl(AForm, "MinimNivelEducativo")))
        in.educationPosition = nivel->ItemIndex();
    return in;
}

void write(QWidget* AForm, const Mmse::Result& AResult)
{
    if (AResult.temporal)
        FormControls::setValue(ctl(AForm, "PtosOrTemporal"), double(*AResult.temporal));
    if (AResult.spatial)
        FormControls::setValue(ctl(AForm, "PtosOrEspacial"), double(*AResult.spatial));
    FormControls::setValue(ctl(AForm, "MinimPuntajeTotal"), double(AResult.total));
    FormControls::setValue(ctl(AForm, "LblResultadoTest"), AResult.text);
}

void guardTypedItems(QWidget* AForm)
{
    for (const auto& t : kTyped) {
        QWidget* w = ctl(AForm, t.name);
        const int maximum = t.maximum;
        DataEditor::of(w)->OnValidate = [w, maximum](QVariant& shown, QString& error, bool& refused) {
            bool ok = false;
            const double typed = shown.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            const std::optional<QString> over = ok ? Mmse::overMaximum(typed, maximum) : std::nullopt;
            if (!over)
                return;
            FormControls::setValue(w, 0.0);
            shown = FormControls::valueText(w);
            w->setFocus();
            error = *over;
            refused = true;
        };
    }
}

} // namespace MinimentalControls

MinimentalCopyFigure::MinimentalCopyFigure(QWidget* AParent, const QString& AName) : QWidget(AParent)
{
    setObjectName(AName);
    setMinimumSize(sizeHint());
}

void MinimentalCopyFigure::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    static const QPolygon kPentagon({QPoint(80, 120), QPoint(80, 280), QPoint(200, 280), QPoint(200, 120), QPoint(140, 80),
                                     QPoint(80, 120)});
    static const QPolygon kArrow({QPoint(370, 70), QPoint(370, 180), QPoint(210, 180), QPoint(170, 120), QPoint(210, 70),
                                  QPoint(370, 70)});
    p.drawPolyline(kPentagon);
    p.drawPolyline(kArrow);
}
