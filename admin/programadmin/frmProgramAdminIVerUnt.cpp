// "Imprimir Versiones": the changes made to the programs for a version and a range of
// dates, ordered by version, product and date, printed, previewed or designed. The three
// texts typed are remembered for the user between openings.
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const PrintBinding kVersiones{
    .code = "PROGRAMADMINVERS",
    .datasets = {{.userName = "Versiones", .dataset = "tbTrabajo", .slot = "dbDatos1"},
                 {.userName = "Empresa", .dataset = "tbEmpresa", .slot = "dbEmpresa"}}};

const QString kFechas = QStringLiteral("dd/MM/yyyy");

class TfrmProgramAdminIVer : public TfrmBase {
public:
    explicit TfrmProgramAdminIVer(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmProgramAdminIVer"));
        setCaption(QStringLiteral("Imprimir Versiones"));
        auto* outer = new QVBoxLayout(this);
        auto* pages = new PageControl(this, QStringLiteral("pcDatos"));
        TabSheet* sheet = pages->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Versiones de Programas "));
        auto* grid = new QGridLayout(sheet);
        auto* nota = new QLabel(
            QStringLiteral("Este Informe mostrará las modificaciones a los programas ordenado por Versión y Fecha."), sheet);
        nota->setWordWrap(true);
        grid->addWidget(nota, 0, 0, 1, 2);
        edVersion = new TextEdit(sheet, QStringLiteral("edVersion"));
        edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
        edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
        int row = 1;
        for (auto [caption, editor] : {std::pair<const char*, QWidget*>{"Versión :", edVersion},
                                       {"Fecha Inicial :", edFechaIni},
                                       {"Fecha Final :", edFechaFin}}) {
            auto* label = new QLabel(QString::fromUtf8(caption), sheet);
            label->setBuddy(editor);
            grid->addWidget(label, row, 0);
            grid->addWidget(editor, row++, 1);
        }
        outer->addWidget(pages, 1);

        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        pmImprimir = new QMenu(this);
        pmImprimir->setObjectName(QStringLiteral("pmImprimir"));
        const auto item = [this](const char* name, const char* caption, const char* image, int tag) {
            Action* a = FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                               QString::fromLatin1(image), tag);
            a->setExecuteHandler([this](Action& act) { Imprimir(act.Tag()); });
            pmImprimir->addAction(a);
            return a;
        };
        acImprimir = item("acImprimir", "Imprimir", "print", 0);
        acPreliminar = item("acPreliminar", "Presentación Preliminar", "printl", 1);
        acDiseno = item("acDiseno", "Modificar Diseño", "tools", 2);
        acDiseno->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        btImprimir = new QToolButton(this);
        btImprimir->setObjectName(QStringLiteral("btImprimir"));
        btImprimir->setText(QStringLiteral("Imprimir"));
        btImprimir->setMenu(pmImprimir);
        btImprimir->setPopupMode(QToolButton::MenuButtonPopup);
        connect(btImprimir, &QToolButton::clicked, this, [this] { guarded([this] { Imprimir(0); }); });
        btCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
        btCerrar->setObjectName(QStringLiteral("btCerrar"));
        connect(btCerrar, &QPushButton::clicked, this, [this] { Close(); });
        buttons->addWidget(btImprimir);
        buttons->addWidget(btCerrar);
        outer->addLayout(buttons);
        setFixedSize(420, 230);
    }

    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir."));
        dmLocal = new TdmProgramAdmin(this);
        dmLocal->setConexion(*session);
        dmPrint = new TdmPrint(this);
        dmPrint->setServerConn(session->svrConn(), session->getEmpresaId());
        // Designing needs "DSG", asked once.
        if (!session->getPermiso(QString::fromLatin1(kProgramAdminLibrary), QStringLiteral("DSG")))
            acDiseno->setExecuteHandler(nullptr);
        acManager->updateNow();
        FormHelpers::setActionImages(session, *acManager);

        const QString version = ReadFromRegister(QStringLiteral("edVersion"), QStringLiteral("Text"));
        edVersion->setText(version.isEmpty() ? QStringLiteral("4.0.28") : version);
        for (DateEdit* e : {edFechaIni, edFechaFin}) {
            const QDate d = QDate::fromString(ReadFromRegister(e->objectName(), QStringLiteral("Text")), kFechas);
            if (d.isValid())
                e->setDate(QDateTime(d, QTime()));
            else
                e->clear();
        }
        setFocusCtl(edVersion);
    }

    static QString dateText(DateEdit* AEdit)
    {
        return AEdit->isNull() ? QString() : AEdit->Date().date().toString(kFechas);
    }

    void Imprimir(int ATag)
    {
        SaveToRegister(QStringLiteral("edVersion"), QStringLiteral("Text"), edVersion->text());
        SaveToRegister(QStringLiteral("edFechaIni"), QStringLiteral("Text"), dateText(edFechaIni));
        SaveToRegister(QStringLiteral("edFechaFin"), QStringLiteral("Text"), dateText(edFechaFin));
        TClientDataSet* cambios = dmLocal->tbTrabajo;
        cambios->SetIndexFieldNames(QString());
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarCambiosVersion"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("Version"), edVersion->text());
            call->AddParam(QStringLiteral("FechaIni"), edFechaIni->isNull() ? QDateTime() : edFechaIni->Date());
            call->AddParam(QStringLiteral("FechaFin"), edFechaFin->isNull() ? QDateTime() : edFechaFin->Date());
            // A preview leaves the dialog open for another: what this reply leaves out is
            // printed empty, never with the changes or company of the print before.
            takeReplyRows(call.client(), cambios);
            takeReplyRows(call.client(), dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        if (cambios->Active())
            cambios->SetIndexFieldNames(QStringLiteral("VersionId;Producto;FechaIng"));
        runPrintBinding(*dmPrint, kVersiones, [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                        designOptions(*acDiseno));
        // A print ends the dialog's work; a preview leaves it open for another.
        if (ATag == 0)
            Close(mrOk);
    }

    TdmProgramAdmin* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    TextEdit* edVersion = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    ActionList* acManager = nullptr;
    QMenu* pmImprimir = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    QToolButton* btImprimir = nullptr;
    QPushButton* btCerrar = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminIVer);
