#include "process/processdefinitions/frmProcessDefinitionsInfmUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "process/processdefinitions/dmProcessDefinitionsUnt.h"

#include <QBuffer>
#include <QFileInfo>

#include <memory>

const char* const TfrmProcessDefinitionsInfm::kInformeFilter = "Informe (*.fr3)|*.fr3|Todos los Archivos (*.*)|*.*";
const char* const TfrmProcessDefinitionsInfm::kInformeExt = "fr5";

TfrmProcessDefinitionsInfm::TfrmProcessDefinitionsInfm(QObject* AOwner)
    : CatalogListForm(processReportsListSpec(), AOwner)
{
}

TfrmProcessDefinitionsInfm::~TfrmProcessDefinitionsInfm() = default;

void TfrmProcessDefinitionsInfm::createActions()
{
    acDiseno = acManager->addAction(QStringLiteral("acDiseno"), QStringLiteral("Diseño"), this);
    acDiseno->setProperty("imageName", QStringLiteral("diagram"));
    acDiseno->setExecuteHandler([this](Action&) { acDisenoExecute(); });
    acDiseno->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); });
    // In its own group after "Eliminar", as the extra action of every component list.
    addBarButton(acDiseno, QStringLiteral("btDiseno"));
}

void TfrmProcessDefinitionsInfm::afterCreate(StringList& AParams)
{
    (void)AParams;
    // A template is shared by every user of the process: only a designer edits it.
    applyOptionGates(*acManager, *dmData(), QString::fromLatin1(kProcessDefinitionsLibrary),
                     {{QStringLiteral("DSG"), {QStringLiteral("acDiseno")}}});
}

void TfrmProcessDefinitionsInfm::acDisenoExecute()
{
    if (!GridHaveRecords(tvDatos))
        return;
    // One print module per design run, freed when the designer closes.
    auto print = std::make_unique<TdmPrint>(this);
    FInformeId = num(QStringLiteral("tbInformes"), QStringLiteral("InformeId"));
    QByteArray bytes;
    {
        QBuffer stream(&bytes);
        stream.open(QIODevice::WriteOnly);
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDisenoInforme"), QString::fromLatin1(kProcesoClass));
        call->AddParam(QStringLiteral("ProcesoId"), ctx(QStringLiteral("ProcesoId")));
        call->AddParam(QStringLiteral("VersionId"), ctx(QStringLiteral("VersionId")));
        call->AddParam(QStringLiteral("InformeId"), FInformeId);
        call->getStream(stream, QStringLiteral("Informe"), true);
    }
    print->dbEmpresa->setUserName(QStringLiteral("Empresa"));
    print->dbDatos3->setUserName(QStringLiteral("Params"));
    print->dbDatos1->setUserName(QStringLiteral("Informe"));
    print->dbDatos2->setUserName(QStringLiteral("Detalle"));
    report::Report& informe = *print->frInforme;
    if (!bytes.isEmpty()) {
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        try {
            informe.loadFromStream(stream);
        } catch (const AppError& e) {
            // Nothing opens over a template this designer cannot read, so it is never replaced.
            throw AppError(QStringLiteral("El diseño guardado del informe no se puede abrir con este diseñador y se deja "
                                          "como está.\n") + e.message());
        }
    }
    informe.OnSaveReport = [this](report::Report& r, bool saveAs) { return frDisenoSaveReport(r, saveAs); };
    informe.clearDataSets();
    for (report::ReportDataSlot* slot : {print->dbEmpresa, print->dbDatos3, print->dbDatos1, print->dbDatos2})
        informe.addDataSet(slot);
    informe.design();
}

bool TfrmProcessDefinitionsInfm::frDisenoSaveReport(report::Report& AReport, bool ASaveAs)
{
    if (ASaveAs) {
        QString file = MessageService::instance().getSaveFileName(QStringLiteral("Guardar Informe"), QString(),
                                                                  QString::fromLatin1(kInformeFilter));
        if (file.isEmpty())
            return false;
        if (QFileInfo(file).suffix().isEmpty())
            file += QLatin1Char('.') + QLatin1String(kInformeExt);
        AReport.saveToFile(file);
        return true;
    }
    QByteArray bytes;
    {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        AReport.saveToStream(out);
    }
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    // A failed save raises: the designer shows it, stays open and keeps its changes marked.
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("guardarDisenoInforme"), QString::fromLatin1(kProcesoClass));
    call->AddParam(QStringLiteral("ProcesoId"), ctx(QStringLiteral("ProcesoId")));
    call->AddParam(QStringLiteral("VersionId"), ctx(QStringLiteral("VersionId")));
    call->AddParam(QStringLiteral("InformeId"), FInformeId);
    call->AddParam(QStringLiteral("Informe"), &stream);
    call->ExecuteUpdate();
    return true;
}

QUORLA_REGISTER_FORM(TfrmProcessDefinitionsInfm);
