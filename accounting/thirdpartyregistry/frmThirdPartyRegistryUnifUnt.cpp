// "Unificar Terceros": one person or organisation registered twice under different
// identifications keeps one record: the server moves every document of the first third
// party to the second. The client chooses the two, confirms and asks; the moving is the
// server's. Needs "TER" on the module below server "4.0", "RUN" on THIRDPARTYREGISTRYTER
// from "4.0".
#include "accounting/thirdpartyregistry/dmThirdPartyRegistryUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/LookupComboBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

class TfrmThirdPartyRegistryUnif;
TfrmThirdPartyRegistryUnif& form(ProcessPanel& p);
bool mayMerge(ProcessPanel& p);
void checkChoices(ProcessPanel& p);
void mergeParams(ProcessPanel& p, TTCPClient& cn);
QString afterMerge(ProcessPanel& p, TClientDataSet& rows);

const QString kRequired = QStringLiteral("No se especificó la Identificación del Tercero a Unificar.");

const ProcessSpec kUnificar{
    .formClass = "TfrmThirdPartyRegistryUnif",
    .caption = "Unificar Terceros",
    .page = " Unificar Terceros ",
    .library = kThirdPartyRegistryLibrary,
    .dataModule = [](QObject* o) { return new TdmThirdPartyRegistry(o); },
    .steps = {{.name = "acUnificarTer",
               .text = "Esta proceso permite unificar los diferentes documentos que fueron creados para una Persona para la "
                       "cual existe dos registros de Tercero con diferente identificación. Antes de ejecutar este proceso, "
                       "confirme las números de identificación que desea unificar.",
               .button = "Unificar Terceros",
               .enabled = mayMerge,
               // The question comes first: answered No nothing is checked, even with empty boxes.
               .checks = checkChoices,
               .cls = "TContable",
               .method = "UnificarDocumentosTer",
               .params = mergeParams,
               .progressText = "",
               .done = afterMerge,
               .reload = false}},
    .lookups = true,
};

class TfrmThirdPartyRegistryUnif : public ProcessPanel {
public:
    explicit TfrmThirdPartyRegistryUnif(QObject* AOwner = nullptr) : ProcessPanel(kUnificar, AOwner) {}

    LookupComboBox* edTerceroOldId = nullptr;
    QLabel* lbTerceroOldId = nullptr;
    LookupComboBox* edTerceroNewId = nullptr;
    QLabel* lbTerceroNewId = nullptr;

    void doCreateForm(StringList& AParams) override
    {
        ProcessPanel::doCreateForm(AParams);
        lbTerceroOldId->clear();
        lbTerceroNewId->clear();
        FFind = new TFindCont3(this, dmLocal()->svrFind);
        const FormHelpers::ScopeExit activate([this] { FFind->setActive(true); });
        for (auto [box, label] : {std::pair{edTerceroOldId, lbTerceroOldId}, {edTerceroNewId, lbTerceroNewId}}) {
            FFind->BuscarTercero(box, QString());
            CodeCheck c = thirdPartyCheck(box->objectName());
            c.tagField = QStringLiteral("TerceroId");
            c.labelObject = label->objectName();
            c.labelField = QStringLiteral("NombreTerc");
            bindLookupCheck(*box, label, c);
        }
    }

    // After the merge: its message, both boxes emptied and the first focused.
    QString merged()
    {
        const QString message = QStringLiteral("Se ha finalizado con exito el proceso de unificar los documentos de ")
                                + lbTerceroOldId->text() + QStringLiteral(" Y ") + lbTerceroNewId->text();
        for (auto [box, label] : {std::pair{edTerceroOldId, lbTerceroOldId}, {edTerceroNewId, lbTerceroNewId}}) {
            box->setEditValue(QString());
            box->setTag(0);
            label->clear();
        }
        setFocusCtl(edTerceroOldId);
        edTerceroOldId->setFocus();
        return message;
    }

protected:
    void buildChoices(int, QFormLayout& AForm) override
    {
        const auto row = [&](const char* ABox, const char* ALabel, LookupComboBox*& box, QLabel*& name) {
            box = new LookupComboBox(this, QLatin1String(ABox));
            name = new QLabel(this);
            name->setObjectName(QLatin1String(ALabel));
            name->setMinimumWidth(260);
            auto* line = new QHBoxLayout;
            line->addWidget(box);
            line->addWidget(name, 1);
            return line;
        };
        AForm.addRow(new QLabel(QStringLiteral("Pasar los documentos de este tercero :"), this));
        AForm.addRow(QStringLiteral("Identificación :"), row("edTerceroOldId", "lbTerceroOldId", edTerceroOldId, lbTerceroOldId));
        AForm.addRow(new QLabel(QStringLiteral("A este otro Tercero :"), this));
        AForm.addRow(QStringLiteral("Identificación :"), row("edTerceroNewId", "lbTerceroNewId", edTerceroNewId, lbTerceroNewId));
        setFocusCtl(edTerceroOldId);
    }

private:
    TFindCont3* FFind = nullptr;
};

TfrmThirdPartyRegistryUnif& form(ProcessPanel& p)
{
    return static_cast<TfrmThirdPartyRegistryUnif&>(p);
}

// The merge's right: "TER" on the module below server "4.0", "RUN" on its own program from "4.0".
bool mayMerge(ProcessPanel& p)
{
    TdmBase* dm = p.dmData();
    if (!dm)
        return false;
    const bool older = versionBelow(dm->svrParams().values(QStringLiteral("VERSION")), QStringLiteral("4.0"));
    return (older ? fixedRule(kThirdPartyRegistryLibrary, QStringLiteral("TER"))
                  : fixedRule(QStringLiteral("THIRDPARTYREGISTRYTER"), QStringLiteral("RUN")))
        .granted(*dm);
}

void checkChoices(ProcessPanel& p)
{
    TfrmThirdPartyRegistryUnif& f = form(p);
    if (MessageService::instance().messageDlg(
            QStringLiteral("Este proceso unifica los documentos de dos terceros. Confirma ejecutar este proceso?"),
            mtConfirmation, mbYesNo)
        != mrYes)
        throw AbortError();
    if (!mayMerge(p))
        throw AppError(TfrmBase::refusedRunMessage());
    for (LookupComboBox* box : {f.edTerceroOldId, f.edTerceroNewId})
        if (box->Text().trimmed().isEmpty() || box->Tag() == 0) {
            box->setFocus();
            throw AppError(kRequired);
        }
    if (f.edTerceroOldId->Tag() == f.edTerceroNewId->Tag()) {
        f.edTerceroOldId->setFocus();
        throw AppError(QStringLiteral("Los números de identificación deben ser diferentes"));
    }
}

// The documents are taken from the first party and moved to the second.
void mergeParams(ProcessPanel& p, TTCPClient& cn)
{
    cn.AddParam(QStringLiteral("TerceroId"), int64_t(form(p).edTerceroOldId->Tag()));
    cn.AddParam(QStringLiteral("TerceroOt"), int64_t(form(p).edTerceroNewId->Tag()));
}

QString afterMerge(ProcessPanel& p, TClientDataSet&)
{
    return form(p).merged();
}

} // namespace

QUORLA_REGISTER_FORM(TfrmThirdPartyRegistryUnif);
