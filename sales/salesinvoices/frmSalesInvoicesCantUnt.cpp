// The quantity of one line of a sales document, changed without the line editor.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class TfrmSalesInvoicesCant : public TfrmBase {
public:
    explicit TfrmSalesInvoicesCant(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesCant"));
        setCaption(QStringLiteral("Cantidad"));
        auto* v = new QVBoxLayout(this);
        tsProducto = new QGroupBox(QStringLiteral(" Producto "), this);
        tsProducto->setObjectName(QStringLiteral("tsProducto"));
        auto* g = new QGridLayout(tsProducto);
        dbCodigoProd = new LookupComboBox(tsProducto, QStringLiteral("dbCodigoProd"));
        dbNombreProd = new Label(QString(), tsProducto, QStringLiteral("dbNombreProd"));
        dbCantidad = new CalcEdit(tsProducto, QStringLiteral("dbCantidad"));
        dbCantidad->setDisplayFormat(QStringLiteral("#,##0.00"));
        dbUnidadVta = new ImageComboBox(tsProducto, QStringLiteral("dbUnidadVta"));
        const auto caption = [&](const char* text, QWidget* buddy, int row) {
            auto* l = new QLabel(QString::fromUtf8(text), tsProducto);
            l->setBuddy(buddy);
            g->addWidget(l, row, 0);
        };
        caption("&Producto :", dbCodigoProd, 0);
        g->addWidget(dbCodigoProd, 0, 1);
        g->addWidget(dbNombreProd, 0, 2, 1, 2);
        caption("Can&tidad :", dbCantidad, 1);
        g->addWidget(dbCantidad, 1, 1);
        g->addWidget(dbUnidadVta, 1, 2);
        v->addWidget(tsProducto);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    }

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = salesdlg::ownData(*this);
        FKey = salesdlg::readLineKey(AParams);
        const bool permitido = dmData()->getPermiso(salesLibrary(), QStringLiteral("MOD"));
        btAceptar->setEnabled(permitido);
        setControlEnabled(tsProducto, permitido);
        dbCodigoProd->setEnabled(false);
        dbUnidadVta->setEnabled(false);
        salesdlg::loadItem(*dmLocal, FKey);
        TClientDataSet* line = dmLocal->tbRegistro;
        salesdlg::fillUnits(*dbUnidadVta, FormHelpers::fieldText(line, QStringLiteral("UnidadInv")),
                            FormHelpers::fieldText(line, QStringLiteral("UnidadAlt1")),
                            FormHelpers::fieldText(line, QStringLiteral("UnidadAlt2")),
                            FormHelpers::fieldText(line, QStringLiteral("UnidadVta")));
        const std::pair<DataEditor*, const char*> bindings[] = {
            {dbCodigoProd, "CodigoProd"}, {dbNombreProd, "NombreProd"}, {dbCantidad, "Cantidad"}, {dbUnidadVta, "UnidadVta"}};
        for (const auto& [editor, field] : bindings)
            if (line->FindField(QLatin1String(field)))
                editor->setDataBinding(dsRegistro, QLatin1String(field));
        dsRegistro->SetDataSet(line);
        setFocusCtl(dbCantidad);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        VerificarRequerido(dbCantidad, QStringLiteral("No se ha especificado la Cantidad del producto"));
        if (dbCantidad->Value() < 0)
            RaiseException(dbCantidad, QStringLiteral("El valor especificado para Cantidad no es un valor válido"));
        salesdlg::saveItem(*this, *dmLocal, FKey.operacion, dmLocal->tbTrabajo, dmLocal->tbFactura);
        Close(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    QGroupBox* tsProducto = nullptr;
    LookupComboBox* dbCodigoProd = nullptr;
    Label* dbNombreProd = nullptr;
    CalcEdit* dbCantidad = nullptr;
    ImageComboBox* dbUnidadVta = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    salesdlg::LineKey FKey;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesCant);
