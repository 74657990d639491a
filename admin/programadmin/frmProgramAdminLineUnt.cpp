// The connection dialog of the menu diagram ("Propiedades"): a connection's text, pen
// and the arrow at its end, edited on the item handed to it as the object "Object" and
// written back only on "Aceptar".
#include "admin/programadmin/DiagramItems.h"
#include "admin/programadmin/PropertyEditors.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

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
        PropertyRows g(general);
        edText = g.add("Texto :", new TextEdit(general, QStringLiteral("edText")));
        edPenWidth = g.add("Ancho Linea :", wholeNumber(general, QStringLiteral("edPenWidth"), 0, 100));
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

QUORLA_REGISTER_FORM(TfrmProgramAdminLine);
