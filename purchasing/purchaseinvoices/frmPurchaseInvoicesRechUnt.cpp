// "Rechazar Factura": the cause of rejecting a received electronic invoice, one of the
// tax authority's causes; handed back as "Causal" (its code) and "Descripcion" (its
// caption).
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class TfrmPurchaseInvoicesRech : public TfrmBase {
public:
    explicit TfrmPurchaseInvoicesRech(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmPurchaseInvoicesRech"));
        setFormClassName(QStringLiteral("TfrmPurchaseInvoicesRech"));
        setCaption(QStringLiteral("Rechazar Factura"));
        auto* v = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcRechazo"));
        TabSheet* sheet = pages->addSheet(QStringLiteral("tsRechazo"), QStringLiteral(" Rechazar Factura "));
        v->addWidget(pages, 1);
        auto* grid = new QGridLayout(sheet);
        cbCausal = new ImageComboBox(sheet, QStringLiteral("cbCausal"));
        for (const auto& [code, caption] :
             {std::pair{"01", "Documento con inconsistencias"}, std::pair{"02", "Mercancía no entregada totalmente"},
              std::pair{"03", "Mercancía no entregada parcialmente"}, std::pair{"04", "Servicio no prestado"}})
            cbCausal->Items().Add(QString::fromUtf8(caption), QLatin1String(code));
        cbCausal->setItemIndex(-1);
        auto* label = new QLabel(QStringLiteral("Causa del Rechazo:"), sheet);
        label->setBuddy(cbCausal);
        grid->addWidget(label, 0, 0);
        grid->addWidget(cbCausal, 0, 1);
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(1, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
        connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
        setFocusCtl(cbCausal);
        resize(440, 150);
    }

    void doCreateForm(StringList&) override
    {
        if (TdmBase* dm = dmData())
            cbCausal->setImages(dm->ilImages);
    }

    void btAceptarClick()
    {
        VerificarRequerido(cbCausal, QStringLiteral("No se ha especificado la causal del Rechazo de la factura electrónica"));
        Results().clear();
        AddResultParam(QStringLiteral("Causal"), cbCausal->editValue().toString());
        AddResultParam(QStringLiteral("Descripcion"), cbCausal->currentText());
        Close(mrOk);
    }

    ImageComboBox* cbCausal = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesRech);
