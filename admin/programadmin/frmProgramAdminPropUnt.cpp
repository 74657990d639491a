// The shape dialog of the menu diagram ("Propiedades"): a shape's box, text, look,
// picture and the program it opens, edited on the item handed to it as the object
// "Object" and written back only on "Aceptar".
#include "admin/programadmin/DiagramItems.h"
#include "admin/programadmin/PropertyEditors.h"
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

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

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
        PropertyRows g(general);
        edLeft = g.add("Pos X :", wholeNumber(general, QStringLiteral("edLeft")));
        edTop = g.add("Pos Y :", wholeNumber(general, QStringLiteral("edTop")));
        edWidth = g.add("Ancho :", wholeNumber(general, QStringLiteral("edWidth"), 0));
        edHeight = g.add("Alto :", wholeNumber(general, QStringLiteral("edHeight"), 0));
        edText = g.add("Texto :", new TextEdit(general, QStringLiteral("edText")));
        btFuente = new QPushButton(QStringLiteral("Fuente..."), general);
        btFuente->setObjectName(QStringLiteral("btFuente"));
        g.addWide(btFuente);
        cbHorzTextPos = g.add("Texto Horizontal :", alignCombo(general, QStringLiteral("cbHorzTextPos"), "Izquierda", "Derecha"));
        cbVertTextPos = g.add("Texto Vertical :", alignCombo(general, QStringLiteral("cbVertTextPos"), "Arriba", "Abajo"));
        g.stretch();

        TabSheet* diseno = pages->addSheet(QStringLiteral("tsDiseno"), QStringLiteral(" Diseño "));
        PropertyRows d(diseno);
        cbHorzImagePos = d.add("Imagen Horizontal :", alignCombo(diseno, QStringLiteral("cbHorzImagePos"), "Izquierda", "Derecha"));
        cbVertImagePos = d.add("Imagen Vertical :", alignCombo(diseno, QStringLiteral("cbVertImagePos"), "Arriba", "Abajo"));
        edShapeWidth = d.add("Ancho Linea :", wholeNumber(diseno, QStringLiteral("edShapeWidth"), 0, 100));
        edShapeColor = d.add("Color :", new ColorButton(diseno, QStringLiteral("edShapeColor")));
        edBkColor = d.add("Fondo :", new ColorButton(diseno, QStringLiteral("edBkColor")));
        cbTransparent = new CheckBox(QStringLiteral("Transparente"), diseno, QStringLiteral("cbTransparent"));
        d.addWide(cbTransparent);
        d.stretch();

        TabSheet* programa = pages->addSheet(QStringLiteral("tsPrograma"), QStringLiteral("Programa"));
        PropertyRows p(programa);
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

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminProp);
