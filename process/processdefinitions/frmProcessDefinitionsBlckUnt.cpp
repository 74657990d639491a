// "Propiedades" of a block's appearance: its size and place, fill, outline, gradient and
// shadow, and its caption's turn, margin and alignment. The dialog edits the copy of the
// block it was given as the object "Objeto" and hands it back on "&Aceptar"; nothing
// goes to the server (the block is saved with the diagram).
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/diagram/DiagramItems.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kChevron = 20;

// A colour chosen from a list of hexadecimal values, or any other through "Seleccionar Color".
class ColorCombo : public QComboBox {
public:
    ColorCombo(QWidget* AParent, const QString& AName) : QComboBox(AParent)
    {
        setObjectName(AName);
        for (const QColor& c : {QColor(Qt::white), QColor(Qt::black), QColor(0x85, 0x9e, 0xbf), QColor(0xff, 0xff, 0x99),
                                QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow), QColor(Qt::gray)})
            addColor(c);
        addItem(QStringLiteral("Seleccionar Color"));
        QObject::connect(this, &QComboBox::activated, this, [this](int AIndex) {
            if (itemData(AIndex).isValid())
                return;
            const QColor chosen = QColorDialog::getColor(m_color, this, QStringLiteral("Seleccionar Color"));
            setColor(chosen.isValid() ? chosen : m_color);
        });
        QObject::connect(this, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
            if (itemData(AIndex).isValid())
                m_color = itemData(AIndex).value<QColor>();
        });
    }
    QColor color() const { return m_color; }
    void setColor(const QColor& AColor)
    {
        m_color = AColor;
        int at = -1;
        for (int i = 0; i < count(); ++i)
            if (itemData(i).isValid() && itemData(i).value<QColor>() == AColor)
                at = i;
        if (at < 0) {
            insertItem(count() - 1, text(AColor), AColor);
            at = count() - 2;
        }
        setCurrentIndex(at);
        m_color = AColor;
    }

private:
    static QString text(const QColor& c) { return c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toUpper(); }
    void addColor(const QColor& c) { addItem(text(c), c); }
    QColor m_color = Qt::white;
};

QComboBox* choices(QWidget* AParent, const QString& AName, std::initializer_list<const char*> AItems)
{
    auto* c = new QComboBox(AParent);
    c->setObjectName(AName);
    for (const char* item : AItems)
        c->addItem(QString::fromUtf8(item));
    return c;
}

QSpinBox* spin(QWidget* AParent, const QString& AName, int AMin = -100000, int AMax = 100000)
{
    auto* s = new QSpinBox(AParent);
    s->setObjectName(AName);
    s->setRange(AMin, AMax);
    return s;
}

// A share of the block, shown with as many of its four decimals as it has.
CalcEdit* percent(QWidget* AParent, const QString& AName)
{
    auto* c = new CalcEdit(AParent, AName);
    c->setDecimals(4);
    c->setDisplayFormat(QStringLiteral("0.####"));
    return c;
}

// The alignment lists: near (0), far (1), centre (2).
int alignIndex(diagram::TextAlign a)
{
    return a == diagram::TextAlign::Near ? 0 : a == diagram::TextAlign::Far ? 1 : 2;
}
diagram::TextAlign alignOf(int i)
{
    return i == 0 ? diagram::TextAlign::Near : i == 1 ? diagram::TextAlign::Far : diagram::TextAlign::Center;
}

// A number shown whole goes back only when it was changed: a block left alone keeps its
// exact value.
double wholeBack(double AOld, int AShown)
{
    return AShown == int(std::lround(AOld)) ? AOld : double(AShown);
}

class TfrmProcessDefinitionsBlck : public TfrmBase {
public:
    explicit TfrmProcessDefinitionsBlck(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmProcessDefinitionsBlck"));
        setCaption(QStringLiteral("Propiedades"));
        auto* v = new QVBoxLayout(this);
        pcDatos = new QTabWidget(this);
        pcDatos->setObjectName(QStringLiteral("pcDatos"));
        v->addWidget(pcDatos, 1);

        auto* tamano = new QWidget(pcDatos);
        tamano->setObjectName(QStringLiteral("tsTamano"));
        auto* f1 = new QFormLayout(tamano);
        f1->addRow(QStringLiteral("Margen Superior :"), seTop = spin(tamano, QStringLiteral("seMargenSuperior")));
        f1->addRow(QStringLiteral("Margen Izquierdo :"), seLeft = spin(tamano, QStringLiteral("seMargenIzquierdo")));
        f1->addRow(QStringLiteral("Ancho :"), seWidth = spin(tamano, QStringLiteral("seAncho"), 0));
        f1->addRow(QStringLiteral("Alto :"), seHeight = spin(tamano, QStringLiteral("seAlto"), 0));
        lbLargoEje = new QLabel(QStringLiteral("Largo del Eje (%) :"), tamano);
        lbAnchoEje = new QLabel(QStringLiteral("Ancho del Eje (%) :"), tamano);
        f1->addRow(lbLargoEje, ceLargoEje = percent(tamano, QStringLiteral("ceLargoEje")));
        f1->addRow(lbAnchoEje, ceAnchoEje = percent(tamano, QStringLiteral("ceAnchoEje")));
        f1->addRow(QStringLiteral("Tag :"), seTag = spin(tamano, QStringLiteral("seTag"), INT_MIN, INT_MAX));
        seTag->setEnabled(false);
        pcDatos->addTab(tamano, QStringLiteral(" Tamaño "));

        auto* borde = new QWidget(pcDatos);
        borde->setObjectName(QStringLiteral("tsBorde"));
        auto* f2 = new QFormLayout(borde);
        f2->addRow(QStringLiteral("Color Relleno :"), cbColorRelleno = new ColorCombo(borde, QStringLiteral("cbColorRelleno")));
        f2->addRow(QStringLiteral("Trama :"), cbTrama = choices(borde, QStringLiteral("cbTrama"),
                                                                 {"Solido", "Sin Relleno", "Horizontal", "Vertical",
                                                                  "Diagonal Derecha", "Diagonal Izquierda", "Cuadricula",
                                                                  "Cuadricula Diagonal"}));
        f2->addRow(QStringLiteral("Transparencia :"), seTransparencia = spin(borde, QStringLiteral("seTransparencia"), 0, 100));
        chGradiente = new QCheckBox(QStringLiteral("Visible"), borde);
        chGradiente->setObjectName(QStringLiteral("chGradiente"));
        f2->addRow(QStringLiteral("Gradiente :"), chGradiente);
        f2->addRow(QStringLiteral("Color Inicial :"), cbColorInicial = new ColorCombo(borde, QStringLiteral("cbColorInicial")));
        f2->addRow(QStringLiteral("Color Final :"), cbColorFinal = new ColorCombo(borde, QStringLiteral("cbColorFinal")));
        f2->addRow(QStringLiteral("Dirección :"),
                   cbDireccion = choices(borde, QStringLiteral("cbDireccion"),
                                         {"TopBottom", "BottomTop", "LeftRight", "RightLeft", "LeftTop", "RightTop",
                                          "LeftBottom", "RightBottom", "InOut", "OutIn", "HorzInOut", "HorzOutIn",
                                          "VertInOut", "VertOutIn"}));
        f2->addRow(QStringLiteral("Color Linea :"), cbColorLinea = new ColorCombo(borde, QStringLiteral("cbColorLinea")));
        f2->addRow(QStringLiteral("Estilo :"), cbEstilo = choices(borde, QStringLiteral("cbEstilo"),
                                                                   {"Solido", "Guión", "Punto", "Guión Punto",
                                                                    "Guión Punto Punto", "Sin Linea"}));
        f2->addRow(QStringLiteral("Color Sombra :"), cbColorSombra = new ColorCombo(borde, QStringLiteral("cbColorSombra")));
        f2->addRow(QStringLiteral("Ancho :"), seSombraX = spin(borde, QStringLiteral("seSombraAncho")));
        f2->addRow(QStringLiteral("Alto :"), seSombraY = spin(borde, QStringLiteral("seSombraAlto")));
        f2->addRow(QStringLiteral("Transparencia :"), seSombraTransparencia = spin(borde, QStringLiteral("seSombraTransparencia"), 0, 100));
        pcDatos->addTab(borde, QStringLiteral(" Borde y Relleno "));

        auto* texto = new QWidget(pcDatos);
        texto->setObjectName(QStringLiteral("tsTexto"));
        auto* f3 = new QFormLayout(texto);
        f3->addRow(QStringLiteral("Angulo Rotación :"), seAngulo = spin(texto, QStringLiteral("seAngulo"), -360, 360));
        f3->addRow(QStringLiteral("Margen Texto :"), seMargenTexto = spin(texto, QStringLiteral("seMargenTexto"), 0, 10000));
        f3->addRow(QStringLiteral("Alineación Horizontal :"),
                   cbAlineacionH = choices(texto, QStringLiteral("cbAlineacionH"), {"Izquierda", "Derecha", "Centro"}));
        f3->addRow(QStringLiteral("Alineación Vertical :"),
                   cbAlineacionV = choices(texto, QStringLiteral("cbAlineacionV"), {"Arriba", "Abajo", "Centro"}));
        pcDatos->addTab(texto, QStringLiteral(" Texto "));

        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        QObject::connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        QObject::connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
    }

    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        const int at = AParams.indexOf(QStringLiteral("Objeto"));
        FObjeto = at >= 0 ? qobject_cast<DiagramShapeItem*>(AParams.objects(at)) : nullptr;
        if (!FObjeto)
            throw AppError(QStringLiteral("Error Interno. No es posible identificar el objeto seleccionado"));
        const diagram::Shape& b = FObjeto->shape;
        seTop->setValue(int(std::lround(b.Rect.top())));
        seLeft->setValue(int(std::lround(b.Rect.left())));
        seWidth->setValue(int(std::lround(b.Rect.width())));
        seHeight->setValue(int(std::lround(b.Rect.height())));
        seTag->setValue(b.Look.Tag);
        // Only a chevron has a shaft.
        const bool chevron = b.Look.Tag == kChevron;
        for (QWidget* w : {static_cast<QWidget*>(ceLargoEje), static_cast<QWidget*>(ceAnchoEje),
                           static_cast<QWidget*>(lbLargoEje), static_cast<QWidget*>(lbAnchoEje)})
            w->setEnabled(chevron);
        if (chevron) {
            ceLargoEje->setValue(b.Look.ShaftLength);
            ceAnchoEje->setValue(b.Look.ShaftWidth);
        }
        cbColorRelleno->setColor(b.Fill);
        cbTrama->setCurrentIndex(b.Look.FillStyle);
        seTransparencia->setValue(b.Look.Transparency);
        chGradiente->setChecked(b.Look.Gradient);
        cbColorInicial->setColor(b.Look.GradientStart);
        cbColorFinal->setColor(b.Look.GradientEnd);
        cbDireccion->setCurrentIndex(b.Look.GradientDirection);
        cbColorLinea->setColor(b.Line);
        cbEstilo->setCurrentIndex(b.LineWidth == 0 ? 5 : int(b.LineDash));
        cbColorSombra->setColor(b.Look.ShadowColor);
        seSombraX->setValue(b.Look.ShadowDx);
        seSombraY->setValue(b.Look.ShadowDy);
        seSombraTransparencia->setValue(b.Look.ShadowTransparency);
        seAngulo->setValue(int(std::lround(b.Look.TextAngle)));
        seMargenTexto->setValue(b.Look.TextMargin);
        cbAlineacionH->setCurrentIndex(alignIndex(b.HAlign));
        cbAlineacionV->setCurrentIndex(alignIndex(b.VAlign));
    }

    void btAceptarClick()
    {
        diagram::Shape& b = FObjeto->shape;
        AddResultParam(QStringLiteral("Objeto"), FObjeto, true);
        const QRectF old = b.Rect;
        b.Rect = QRectF(wholeBack(old.left(), seLeft->value()), wholeBack(old.top(), seTop->value()),
                        wholeBack(old.width(), seWidth->value()), wholeBack(old.height(), seHeight->value()));
        b.Look.Tag = seTag->value();
        b.Fill = cbColorRelleno->color();
        b.Look.FillStyle = cbTrama->currentIndex();
        b.Look.Transparency = seTransparencia->value();
        b.Look.Gradient = chGradiente->isChecked();
        b.Look.GradientStart = cbColorInicial->color();
        b.Look.GradientEnd = cbColorFinal->color();
        b.Look.GradientDirection = cbDireccion->currentIndex();
        b.Line = cbColorLinea->color();
        if (cbEstilo->currentIndex() == 5) {
            b.LineWidth = 0;
        } else {
            b.LineDash = diagram::LineStyle(cbEstilo->currentIndex());
            if (b.LineWidth == 0)
                b.LineWidth = 1;
        }
        if (b.Look.Tag == kChevron) {
            b.Look.ShaftLength = ceLargoEje->Value();
            b.Look.ShaftWidth = ceAnchoEje->Value();
        }
        b.Look.ShadowColor = cbColorSombra->color();
        b.Look.ShadowDx = seSombraX->value();
        b.Look.ShadowDy = seSombraY->value();
        b.Look.ShadowTransparency = seSombraTransparencia->value();
        b.Look.TextAngle = wholeBack(b.Look.TextAngle, seAngulo->value());
        b.Look.TextMargin = seMargenTexto->value();
        b.HAlign = alignOf(cbAlineacionH->currentIndex());
        b.VAlign = alignOf(cbAlineacionV->currentIndex());
        Close(mrOk);
    }

    DiagramShapeItem* FObjeto = nullptr;
    QTabWidget* pcDatos = nullptr;
    QSpinBox *seTop = nullptr, *seLeft = nullptr, *seWidth = nullptr, *seHeight = nullptr, *seTag = nullptr;
    CalcEdit *ceLargoEje = nullptr, *ceAnchoEje = nullptr;
    QLabel *lbLargoEje = nullptr, *lbAnchoEje = nullptr;
    ColorCombo *cbColorRelleno = nullptr, *cbColorInicial = nullptr, *cbColorFinal = nullptr, *cbColorLinea = nullptr,
               *cbColorSombra = nullptr;
    QComboBox *cbTrama = nullptr, *cbDireccion = nullptr, *cbEstilo = nullptr, *cbAlineacionH = nullptr, *cbAlineacionV = nullptr;
    QSpinBox *seTransparencia = nullptr, *seSombraX = nullptr, *seSombraY = nullptr, *seSombraTransparencia = nullptr;
    QSpinBox *seAngulo = nullptr, *seMargenTexto = nullptr;
    QCheckBox* chGradiente = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProcessDefinitionsBlck);
