// The property dialogs of the menu diagram ("Propiedades"): a shape's box, text, look,
// picture and the program it opens; a connection's text, pen and arrow. Each edits the
// item handed to it as the object "Object" and writes it back only on "Aceptar".
#include "admin/programadmin/DiagramItems.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/devices/FontDialogService.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/NameValueLines.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using diagram::TextAlign;

// A button showing a colour and choosing another with the colour dialog.
class ColorButton : public QPushButton {
public:
    ColorButton(QWidget* AParent, const QString& AName) : QPushButton(AParent)
    {
        setObjectName(AName);
        connect(this, &QPushButton::clicked, this, [this] {
            const QColor c = QColorDialog::getColor(m_color, this, QString(), QColorDialog::ShowAlphaChannel);
            if (c.isValid())
                setColor(c);
        });
    }
    QColor color() const { return m_color; }
    void setColor(const QColor& AColor)
    {
        m_color = AColor;
        setStyleSheet(QStringLiteral("background-color: %1").arg(AColor.name()));
    }

private:
    QColor m_color = Qt::black;
};

ImageComboBox* alignCombo(QWidget* AParent, const QString& AName, const char* ANear, const char* AFar)
{
    auto* combo = new ImageComboBox(AParent, AName);
    combo->Items().Add(QString::fromUtf8(ANear), 0);
    combo->Items().Add(QStringLiteral("Centro"), 1);
    combo->Items().Add(QString::fromUtf8(AFar), 2);
    return combo;
}

SpinEdit* number(QWidget* AParent, const QString& AName, int AMin = -100000, int AMax = 100000)
{
    auto* e = new SpinEdit(AParent, AName);
    e->setRange(AMin, AMax);
    return e;
}

void setAlign(ImageComboBox* ACombo, TextAlign AAlign) { ACombo->setItemIndex(int(AAlign)); }
TextAlign alignOf(ImageComboBox* ACombo) { return TextAlign(std::clamp(ACombo->ItemIndex(), 0, 2)); }

// Rows of captions and editors on a sheet.
class Rows {
public:
    explicit Rows(QWidget* ASheet) : m_grid(new QGridLayout(ASheet)) { m_grid->setColumnStretch(1, 1); }
    template <class W>
    W* add(const char* ACaption, W* AEditor)
    {
        auto* label = new QLabel(QString::fromUtf8(ACaption));
        label->setBuddy(AEditor);
        m_grid->addWidget(label, m_row, 0);
        m_grid->addWidget(AEditor, m_row++, 1);
        return AEditor;
    }
    void addWide(QWidget* AWidget) { m_grid->addWidget(AWidget, m_row++, 0, 1, 2); }
    void stretch() { m_grid->setRowStretch(m_row, 1); }

private:
    QGridLayout* m_grid;
    int m_row = 0;
};

class TfrmProgramAdminProp : public TfrmBase {
public:
    explicit TfrmProgramAdminProp(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmProgramAdminProp"));
        setCaption(QStringLiteral("Propiedades"));
        auto* v = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
        v->addWidget(pages, 1);

        TabSheet* general = pages->addSheet(QStringLiteral("tsGeneral"), QStringLiteral(" General "));
        Rows g(general);
        edLeft = g.add("Pos X :", number(general, QStringLiteral("edLeft")));
        edTop = g.add("Pos Y :", number(general, QStringLiteral("edTop")));
        edWidth = g.add("Ancho :", number(general, QStringLiteral("edWidth"), 0));
        edHeight = g.add("Alto :", number(general, QStringLiteral("edHeight"), 0));
        edText = g.add("Texto :", new TextEdit(general, QStringLiteral("edText")));
        btFuente = new QPushButton(QStringLiteral("Fuente..."), general);
        btFuente->setObjectName(QStringLiteral("btFuente"));
        g.addWide(btFuente);
        cbHorzTextPos = g.add("Texto Horizontal :", alignCombo(general, QStringLiteral("cbHorzTextPos"), "Izquierda", "Derecha"));
        cbVertTextPos = g.add("Texto Vertical :", alignCombo(general, QStringLiteral("cbVertTextPos"), "Arriba", "Abajo"));
        g.stretch();

        TabSheet* diseno = pages->addSheet(QStringLiteral("tsDiseno"), QStringLiteral(" Diseño "));
        Rows d(diseno);
        cbHorzImagePos = d.add("Imagen Horizontal :", alignCombo(diseno, QStringLiteral("cbHorzImagePos"), "Izquierda", "Derecha"));
        cbVertImagePos = d.add("Imagen Vertical :", alignCombo(diseno, QStringLiteral("cbVertImagePos"), "Arriba", "Abajo"));
        edShapeWidth = d.add("Ancho Linea :", number(diseno, QStringLiteral("edShapeWidth"), 0, 100));
        edShapeColor = d.add("Color :", new ColorButton(diseno, QStringLiteral("edShapeColor")));
        edBkColor = d.add("Fondo :", new ColorButton(diseno, QStringLiteral("edBkColor")));
        cbTransparent = new CheckBox(QStringLiteral("Transparente"), diseno, QStringLiteral("cbTransparent"));
        d.addWide(cbTransparent);
        d.stretch();

        TabSheet* programa = pages->addSheet(QStringLiteral("tsPrograma"), QStringLiteral("Programa"));
        Rows p(programa);
        edImagen = p.add("Imagen :", new TextEdit(programa, QStringLiteral("edImagen")));
        edPrograma = p.add("Programa :", new TextEdit(programa, QStringLiteral("edPrograma")));
        edPrograma->setCharCase(TEditCharCase::ecUpperCase);
        edFormClass = p.add("Formulario :", new TextEdit(programa, QStringLiteral("edFormClass")));
        edParams = p.add("Parámetros :", new Memo(programa, QStringLiteral("edParams")));
        cbModal = new CheckBox(QStringLiteral("Abrir en una ventana emergente (modal)"), programa, QStringLiteral("cbModal"));
        p.addWide(cbModal);

        TabSheet* custom = pages->addSheet(QStringLiteral("tsCustomData"), QStringLiteral("Custom Data"));
        auto* cv = new QVBoxLayout(custom);
        edCustomData = new Memo(custom, QStringLiteral("edCustomData"));
        edCustomData->setReadOnly(true);
        cv->addWidget(edCustomData);

        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
        connect(btFuente, &QPushButton::clicked, this, [this] {
            guarded([this] {
                QColor color = FFont.Color;
                QFont font = qFont();
                if (FontDialogService::instance().getFontColor(font, color, this, QStringLiteral("Fuente"))) {
                    FFont.Family = font.family();
                    FFont.Size = font.pointSize() > 0 ? font.pointSize() : FFont.Size;
                    FFont.Bold = font.bold();
                    FFont.Italic = font.italic();
                    FFont.Underline = font.underline();
                    FFont.Color = color;
                }
            });
        });
        resize(440, 380);
    }

    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        FItem = AParams.count() > 0 ? qobject_cast<DiagramShapeItem*>(AParams.objects(0)) : nullptr;
        if (!FItem)
            return;
        const diagram::Shape& s = FItem->shape;
        edLeft->setValue(int(std::trunc(s.Rect.left())));
        edTop->setValue(int(std::trunc(s.Rect.top())));
        edHeight->setValue(int(std::trunc(s.Rect.height())));
        edWidth->setValue(int(std::trunc(s.Rect.width())));
        edText->setText(s.Text);
        edShapeWidth->setValue(s.LineWidth);
        edShapeColor->setColor(s.Line);
        edBkColor->setColor(s.Fill);
        cbTransparent->setChecked(s.Transparent);
        setAlign(cbHorzTextPos, s.HAlign);
        setAlign(cbVertTextPos, s.VAlign);
        setAlign(cbHorzImagePos, s.ImageHAlign);
        setAlign(cbVertImagePos, s.ImageVAlign);
        FFont = s.Font;
        edCustomData->setPlainText(s.Data);
        edImagen->setText(s.dataValue(QStringLiteral("IMAGEN")));
        edPrograma->setText(s.dataValue(QStringLiteral("PROGRAMA")));
        edFormClass->setText(s.dataValue(QStringLiteral("FORMCLASS")));
        StringList params;
        params.setCommaText(s.dataValue(QStringLiteral("PARAMS")));
        edParams->setPlainText(params.toStringList().join(QLatin1Char('\n')));
        cbModal->setChecked(s.dataValue(QStringLiteral("MODAL")) == QLatin1String("S"));
    }

    void btAceptarClick()
    {
        if (!FItem) {
            Close(mrCancel);
            return;
        }
        diagram::Shape& s = FItem->shape;
        s.Rect = QRectF(edLeft->value(), edTop->value(), edWidth->value(), edHeight->value());
        s.Text = edText->text();
        s.HAlign = alignOf(cbHorzTextPos);
        s.VAlign = alignOf(cbVertTextPos);
        s.Font = FFont;
        s.LineWidth = edShapeWidth->value();
        s.Line = edShapeColor->color();
        s.Fill = edBkColor->color();
        s.Transparent = cbTransparent->isChecked();
        s.ImageHAlign = alignOf(cbHorzImagePos);
        s.ImageVAlign = alignOf(cbVertImagePos);
        // The data is made anew: names of other kinds are dropped, empty values too.
        StringList params;
        for (const QString& line : edParams->toPlainText().split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                params.add(line.trimmed());
        NameValueLines data;
        data.setValues({{QStringLiteral("IMAGEN"), edImagen->text().trimmed()},
                        {QStringLiteral("PROGRAMA"), edPrograma->text().trimmed().toUpper()},
                        {QStringLiteral("FORMCLASS"), edFormClass->text().trimmed()},
                        {QStringLiteral("PARAMS"), params.commaText()},
                        {QStringLiteral("MODAL"), cbModal->isChecked() ? QStringLiteral("S") : QStringLiteral("N")}});
        s.Data = data.text();
        Close(mrOk);
    }

    QFont qFont() const
    {
        QFont f(FFont.Family);
        f.setPointSize(FFont.Size);
        f.setBold(FFont.Bold);
        f.setItalic(FFont.Italic);
        f.setUnderline(FFont.Underline);
        return f;
    }

    DiagramShapeItem* FItem = nullptr;
    diagram::ShapeFont FFont;
    SpinEdit* edLeft = nullptr;
    SpinEdit* edTop = nullptr;
    SpinEdit* edWidth = nullptr;
    SpinEdit* edHeight = nullptr;
    TextEdit* edText = nullptr;
    QPushButton* btFuente = nullptr;
    ImageComboBox* cbHorzTextPos = nullptr;
    ImageComboBox* cbVertTextPos = nullptr;
    ImageComboBox* cbHorzImagePos = nullptr;
    ImageComboBox* cbVertImagePos = nullptr;
    SpinEdit* edShapeWidth = nullptr;
    ColorButton* edShapeColor = nullptr;
    ColorButton* edBkColor = nullptr;
    CheckBox* cbTransparent = nullptr;
    TextEdit* edImagen = nullptr;
    TextEdit* edPrograma = nullptr;
    TextEdit* edFormClass = nullptr;
    Memo* edParams = nullptr;
    CheckBox* cbModal = nullptr;
    Memo* edCustomData = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};

class TfrmProgramAdminLine : public TfrmBase {
public:
    explicit TfrmProgramAdminLine(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmProgramAdminLine"));
        setCaption(QStringLiteral("Propiedades"));
        auto* v = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
        v->addWidget(pages, 1);
        TabSheet* general = pages->addSheet(QStringLiteral("tsGeneral"), QStringLiteral(" General "));
        Rows g(general);
        edText = g.add("Texto :", new TextEdit(general, QStringLiteral("edText")));
        edPenWidth = g.add("Ancho Linea :", number(general, QStringLiteral("edPenWidth"), 0, 100));
        edColor = g.add("Color :", new ColorButton(general, QStringLiteral("edColor")));
        cbArrowType = g.add("Forma :", new ImageComboBox(general, QStringLiteral("cbArrowType")));
        int value = 0;
        for (const char* name : {"fcaNone", "fcaArrow", "fcaEllipse", "fcaRectangle"})
            cbArrowType->Items().Add(QString::fromLatin1(name), value++);
        g.stretch();
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        connect(btCancelar, &QPushButton::clicked, this, [this] { Close(mrCancel); });
        resize(360, 220);
    }

    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        FItem = AParams.count() > 0 ? qobject_cast<DiagramConnectorItem*>(AParams.objects(0)) : nullptr;
        if (!FItem)
            return;
        const diagram::Connector& c = FItem->connector;
        edText->setText(c.Text);
        edPenWidth->setValue(c.Width);
        edColor->setColor(c.Color);
        cbArrowType->setItemIndex(typeOfArrow(c.EndArrow));
    }

    void btAceptarClick()
    {
        if (!FItem) {
            Close(mrCancel);
            return;
        }
        diagram::Connector& c = FItem->connector;
        c.Text = edText->text();
        c.Width = edPenWidth->value();
        c.Color = edColor->color();
        // The end the new connections carry their arrow at, 10 x 10.
        c.EndArrow = arrowOfType(std::max(0, cbArrowType->ItemIndex()));
        c.EndArrowSize = 10;
        Close(mrOk);
    }

    DiagramConnectorItem* FItem = nullptr;
    TextEdit* edText = nullptr;
    SpinEdit* edPenWidth = nullptr;
    ColorButton* edColor = nullptr;
    ImageComboBox* cbArrowType = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminProp);
QUORLA_REGISTER_FORM(TfrmProgramAdminLine);
