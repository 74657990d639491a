// The invoices behind one line of the activities report: the parameter record of that
// line (its site, insurer, contract, programme and procedure) asked of the server again
// each time the view opens or is shown anew, with the line's insurer, contract, programme
// and procedure above the grid.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/preventionactivities/ActivityColumns.h"
#include "health/preventionactivities/dmPreventionActivitiesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using ActivityColumns::col;
using ActivityColumns::summed;

const ReportGridSpec kDetalle{
    .formClass = "TfrmPreventionActivitiesDeta",
    .caption = "Actividades de PyP",
    .columns = {col("CodigoSede", "Sede"),
                col("FechaDoc", "Fecha", QStringLiteral("dd/mm/yyyy")),
                col("TipoDocId", "Factura"),
                col("Documento", "Número"),
                col("TipoDoc", "Tipo Doc."),
                col("NumeroNit", "Documento"),
                col("NombreBen", "Nombre"),
                summed("ValorEPS", "Valor Aseguradora"),
                summed("ValorToT", "Valor Total"),
                col("NombreSede", "Nombre de la Sede"),
                col("NombreFdo", "Nombre de la Entidad")},
    .excelName = "ActividadesPyP",
    .toolbarCaption = "Servicios",
    .sumFormat = ActivityColumns::kMoney,
};

// The header: caption, label name, the row's field shown.
const char* const kHeader[][3] = {{"Entidad :", "lbCodigoFdo", "CodigoFdo"},
                                  {"Contrato :", "lbContratoNro", "ContratoNro"},
                                  {"Programa :", "lbNombrePyp", "NombrePyp"},
                                  {"Procedimiento :", "lbNombreProd", "NombreProd"}};

class TfrmPreventionActivitiesDeta : public ReportResultGridForm {
public:
    explicit TfrmPreventionActivitiesDeta(QObject* AOwner = nullptr) : ReportResultGridForm(kDetalle, AOwner)
    {
        dmLocal = new TdmPreventionActivities(this);
        FParams = dmLocal->tbParams;
        auto* header = new QWidget(this);
        header->setObjectName(QStringLiteral("pnEncabezado"));
        auto* grid = new QGridLayout(header);
        int i = 0;
        for (const auto& [caption, name, field] : kHeader) {
            auto* title = new QLabel(QString::fromUtf8(caption), header);
            auto* value = new QLabel(header);
            value->setObjectName(QLatin1String(name));
            value->setProperty("field", QLatin1String(field));
            QFont bold = value->font();
            bold.setBold(true);
            value->setFont(bold);
            grid->addWidget(title, i / 2, (i % 2) * 2);
            grid->addWidget(value, i / 2, (i % 2) * 2 + 1);
            FHeader << value;
            ++i;
        }
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
            box->insertWidget(1, header);
        const auto show = [this] { showHeader(); };
        connect(dsInforme, &TDataSource::scrolled, this, show);
        connect(dsInforme, &TDataSource::dataSetChanged, this, show);
        connect(dsInforme, &TDataSource::recordChanged, this, show);
    }

    void doCreateForm(StringList& AParams) override
    {
        if (TdmBase* dm = dmData())
            dmLocal->setConexion(*dm);
        takeParams(AParams);
        load();
        StringList lines;
        lines.addObject(QStringLiteral("Informe"), dmLocal->tbDatos);
        ReportResultGridForm::doCreateForm(lines);
        showHeader();
    }

    void doUpdateForm(StringList& AParams) override
    {
        takeParams(AParams);
        load();
        if (tbInforme()->Active())
            tbInforme()->First();
        showHeader();
    }

    TdmPreventionActivities* dmLocal = nullptr;
    // The line's parameter record, a copy of the one received: the activities form may
    // run again or close while this view is open.
    TClientDataSet* FParams = nullptr;

private:
    void takeParams(StringList& AParams)
    {
        const int at = AParams.indexOf(QStringLiteral("Params"));
        auto* received = at < 0 ? nullptr : qobject_cast<TClientDataSet*>(AParams.objects(at));
        if (!received || !received->Active())
            return;
        received->First();
        CopyClientDataSet(received, FParams, false);
    }

    void load()
    {
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        TClientDataSet* rows = dmLocal->tbDatos;
        rows->SetIndexFieldNames(QString());
        rows->DisableControls();
        const FormHelpers::ScopeExit shown([rows] { rows->EnableControls(); });
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getInformePypDet"), QStringLiteral("THospitalInf"));
            call->AddParam(QStringLiteral("Params"), FParams);
            // A reply without invoices shows none: never those of the line shown before.
            takeReplyTable(call.client(), rows, nullptr, QString(), true, true);
        }
        if (!rows->Active())
            return;
        rows->SetIndexFieldNames(QStringLiteral("SedeId;CodigoFdo;ContratoNro;ProgPypId;CodigoProd"));
        rows->First();
    }

    void showHeader()
    {
        TClientDataSet* rows = dmLocal->tbDatos;
        const bool any = rows->Active() && !rows->IsEmpty();
        for (QLabel* label : std::as_const(FHeader)) {
            TField* f = any ? rows->FindField(label->property("field").toString()) : nullptr;
            label->setText(f ? f->AsString() : QString());
        }
    }

    QList<QLabel*> FHeader;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPreventionActivitiesDeta);
