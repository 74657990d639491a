// "Despachos Anteriores": the earlier dispatches of a patient's prescriptions, read only,
// with a filter row that applies as the user types.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/healthinvoices/HealthDocumentPick.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <QVBoxLayout>

class TfrmHealthInvoicesDesp : public TfrmBase {
public:
    explicit TfrmHealthInvoicesDesp(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmHealthInvoicesDesp"));
        setCaption(QStringLiteral("Despachos Anteriores"));
        auto* v = new QVBoxLayout(this);
        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
        addSpecColumns(*tvDetalle,
                       {{.field = "TipoDocId", .caption = "T.D."},
                        {.field = "Documento", .caption = "Documento"},
                        {.field = "FechaDoc", .caption = "Fecha", .format = "dd/mm/yyyy"},
                        {.field = "FormulaNro", .caption = "Nro. Formula"},
                        {.field = "NroTutela", .caption = "Nro. Tutela"},
                        {.field = "Entrega", .caption = "Entrega"},
                        {.field = "ContratoNro", .caption = "Contrato"},
                        {.field = "Estado", .caption = "Estado", .hidden = true}},
                       QStringLiteral("tvDetalle"));
        tvDetalle->FilterOnEnter = false;
        v->addWidget(tvDetalle, 1);
        resize(760, 380);
    }

    ~TfrmHealthInvoicesDesp() override { tvDetalle->setDataSource(nullptr); }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para consultar los despachos anteriores."));
        dmLocal = new TdmHealthInvoices(this);
        dmLocal->setConexion(*dm);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        setGridParams(tvDetalle);
        for (int i = 0; i < tvDetalle->ColumnCount(); ++i)
            tvDetalle->Columns(i)->Options.Editing = false;
        const int historiaId = int(HealthDocumentPickLines::number(AParams, "HistoriaId"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDespachosAnt"), QStringLiteral("THospital"));
            call->AddParam(QStringLiteral("HistoriaId"), historiaId);
            call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("result"), true);
        }
        dsDetalle->SetDataSet(dmLocal->tbDetalle);
        tvDetalle->setDataSource(dsDetalle);
        tvDetalle->showFilterRow();
        setFocusCtl(tvDetalle);
    }

private:
    TdmHealthInvoices* dmLocal = nullptr;
    TDataSource* dsDetalle = nullptr;
    GridView* tvDetalle = nullptr;
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesDesp);
