#include "health/patientadmission/frmPatientAdmissionAtenUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/patientadmission/AdmissionCarePrints.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionAten(QObject* AOwner) { return new TfrmPatientAdmissionAten(AOwner); }

namespace {

// A line's 64-bit number, 0 when absent or unreadable.
qint64 atenId(StringList& AParams, const QString& AName)
{
    bool ok = false;
    const qint64 v = AParams.values(AName).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

admissioncare::Print printOf(TfrmPatientAdmissionAten::Grupo AGrupo)
{
    switch (AGrupo) {
    case TfrmPatientAdmissionAten::Ordenes:
        return admissioncare::Print::Ordenes;
    case TfrmPatientAdmissionAten::Materiales:
        return admissioncare::Print::Materiales;
    case TfrmPatientAdmissionAten::Evoluciones:
        break;
    }
    return admissioncare::Print::Evoluciones;
}

} // namespace

TfrmPatientAdmissionAten::TfrmPatientAdmissionAten(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionAten"));
    setFormClassName(QStringLiteral("TfrmPatientAdmissionAten"));
    setCaption(QStringLiteral("Atención Médica"));
    resize(640, 400);
    dsIngreso = new TDataSource(QStringLiteral("dsIngreso"), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    buildBar();
    layout->addWidget(bmAtencion);

    auto* pages = new PageControl(this, QStringLiteral("pcAtencion"));
    tsAtencion = pages->addSheet(QStringLiteral("tsAtencion"), QStringLiteral(" Atención Médica "));
    auto* g = new QGridLayout(tsAtencion);
    int row = 0;
    auto caption = [&](const char* text, const char* name) {
        auto* l = new QLabel(QString::fromUtf8(text), tsAtencion);
        l->setObjectName(QString::fromLatin1(name));
        g->addWidget(l, row, 0);
        return l;
    };

    caption("Tipo Ingreso :", "lbTipoSerId");
    cbTipoSerId = new ImageComboBox(tsAtencion, QStringLiteral("cbTipoSerId"));
    cbTipoSerId->setDataBinding(dsIngreso, QStringLiteral("TipoSerId"));
    g->addWidget(cbTipoSerId, row++, 1, 1, 2);

    caption("Paciente :", "lbHistoriaId");
    dbHistoriaId = new LookupComboBox(tsAtencion, QStringLiteral("dbHistoriaId"));
    dbHistoriaId->setDataBinding(dsIngreso, QStringLiteral("NumeroNit"));
    g->addWidget(dbHistoriaId, row, 1);
    lbNombreBen = new Label({}, tsAtencion, QStringLiteral("lbNombreBen"));
    lbNombreBen->setDataBinding(dsIngreso, QStringLiteral("NombreBen"));
    g->addWidget(lbNombreBen, row++, 2, 1, 2);

    caption("Sexo :", "lbSexoCap");
    lbSexo = new Label({}, tsAtencion, QStringLiteral("lbSexo"));
    lbSexo->setDataBinding(dsIngreso, QStringLiteral("SexoCalc"));
    g->addWidget(lbSexo, row, 1);
    auto* edad = new QLabel(QStringLiteral("Edad :"), tsAtencion);
    edad->setObjectName(QStringLiteral("lbEdadCap"));
    g->addWidget(edad, row, 2);
    lbEdad = new Label({}, tsAtencion, QStringLiteral("lbEdad"));
    lbEdad->setDataBinding(dsIngreso, QStringLiteral("Edad"));
    g->addWidget(lbEdad, row++, 3);

    caption("Fecha Ingreso :", "lbFechaEnt");
    dbFechaEnt = new DateEdit(tsAtencion, QStringLiteral("dbFechaEnt"));
    dbFechaEnt->setDataBinding(dsIngreso, QStringLiteral("FechaEnt"));
    g->addWidget(dbFechaEnt, row, 1);
    dbHoraEnt = new TimeEdit(tsAtencion, QStringLiteral("dbHoraEnt"));
    dbHoraEnt->setDisplayFormat(QStringLiteral("HH:mm"));
    dbHoraEnt->setDataBinding(dsIngreso, QStringLiteral("HoraEnt"));
    g->addWidget(dbHoraEnt, row++, 2);

    caption("Responsable :", "lbNombreUsr");
    dbNombreUsr = new TextEdit(tsAtencion, QStringLiteral("dbNombreUsr"));
    dbNombreUsr->setDataBinding(dsIngreso, QStringLiteral("NombreUsr"));
    g->addWidget(dbNombreUsr, row++, 1, 1, 3);

    caption("Motivo Ingreso :", "lbMotivo");
    dbMotivo = new Memo(tsAtencion, QStringLiteral("dbMotivo"));
    dbMotivo->setDataBinding(dsIngreso, QStringLiteral("Motivo"));
    g->addWidget(dbMotivo, row++, 1, 1, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(row - 1, 1);
    layout->addWidget(pages, 1);
}

TfrmPatientAdmissionAten::~TfrmPatientAdmissionAten() = default;

void TfrmPatientAdmissionAten::buildBar()
{
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    bmAtencion = new ToolBar(this, QStringLiteral("bmAtencion"));
    bmAtencion->setWindowTitle(QStringLiteral("Atención"));
    struct Group {
        Grupo grupo;
        const char* button;
        Action* TfrmPatientAdmissionAten::*items[3];   // print, preview, design
        const char* names[3];
        const char* print;
    };
    const Group groups[] = {
        {Evoluciones, "btEvolucion",
         {&TfrmPatientAdmissionAten::acEvolucion, &TfrmPatientAdmissionAten::acPrelimEvol,
          &TfrmPatientAdmissionAten::acDisenoEvol},
         {"acEvolucion", "acPrelimEvol", "acDisenoEvol"}, "Imprimir Evoluciones"},
        {Ordenes, "btOrdenes",
         {&TfrmPatientAdmissionAten::acOrdenes, &TfrmPatientAdmissionAten::acPrelimOrdn,
          &TfrmPatientAdmissionAten::acDisenoOrdn},
         {"acOrdenes", "acPrelimOrdn", "acDisenoOrdn"}, "Imprimir Ordenes Médicas"},
        {Materiales, "btMaterial",
         {&TfrmPatientAdmissionAten::acMaterial, &TfrmPatientAdmissionAten::acPrelimMat,
          &TfrmPatientAdmissionAten::acDisenoMat},
         {"acMaterial", "acPrelimMat", "acDisenoMat"}, "Imprimir Ordenes de Materiales"},
    };
    for (const Group& grp : groups) {
        const QString captions[3] = {QString::fromUtf8(grp.print), QStringLiteral("Presentación Preliminar"),
                                     QStringLiteral("Modificar Diseño")};
        for (int tag = 0; tag < 3; ++tag) {
            Action* a = FormHelpers::addAction(*acManager, this, QString::fromLatin1(grp.names[tag]), captions[tag],
                                               tag == 0 ? QStringLiteral("print") : QString(), tag);
            a->setExecuteHandler([this, g = grp.grupo](Action& self) { imprimir(g, self.Tag()); });
            a->setUpdateHandler([](Action& self) { self.setEnabled(self.hasExecuteHandler()); });
            this->*grp.items[tag] = a;
        }
        // The button prints; its menu holds the print, the preview and the designer.
        auto* button = new QToolButton(bmAtencion);
        button->setObjectName(QString::fromLatin1(grp.button));
        auto* menu = new QMenu(button);
        menu->addAction(this->*grp.items[0]);
        menu->addAction(this->*grp.items[1]);
        menu->addSeparator();
        menu->addAction(this->*grp.items[2]);
        button->setDefaultAction(this->*grp.items[0]);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bmAtencion->addWidget(button);
    }
}

Action* TfrmPatientAdmissionAten::designOf(Grupo AGrupo) const
{
    switch (AGrupo) {
    case Ordenes:
        return acDisenoOrdn;
    case Materiales:
        return acDisenoMat;
    case Evoluciones:
        break;
    }
    return acDisenoEvol;
}

void TfrmPatientAdmissionAten::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para consultar la atención."));
    // The bar takes the form's colour and the session's pictures.
    bmAtencion->setAutoFillBackground(true);
    QPalette palette = bmAtencion->palette();
    palette.setColor(QPalette::Window, this->palette().color(QPalette::Window));
    bmAtencion->setPalette(palette);
    bmAtencion->setImages(session->ilImages);
    FormHelpers::setActionImages(session, *acManager);
    static const SpecList<PermissionGate> gates = {
        {.rule = rule(Opcion::DSG),
         .withheld = ActionSet(0, {QStringLiteral("acDisenoEvol"), QStringLiteral("acDisenoOrdn"),
                                   QStringLiteral("acDisenoMat")})},
    };
    applyGates(*acManager, gates, *session);

    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*session, true);
    FFindHosp = new TFindHosp(this, dmLocal->svrFind);
    FFindHosp->BuscarBeneficiario(dbHistoriaId);
    FormHelpers::ScopeExit finish([this] {
        dmLocal->svrCont->CloseConexion();
        FFindHosp->setActive(true);
    });

    FIngresoId = atenId(AParams, QStringLiteral("IngresoId"));
    FAtencionId = atenId(AParams, QStringLiteral("AtencionId"));
    TClientDataSet* ingreso = dmLocal->tbIngreso;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getIngresoAtencion"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), int64_t(FIngresoId));
        call->AddParam(QStringLiteral("AtencionId"), int64_t(FAtencionId));
        call->getDataSet(ingreso, dmLocal->tbIngresoFld);
    }
    if (!ingreso->Active() || ingreso->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió el ingreso de la atención médica."));
    // The service types offered are the ones the admission's rows name.
    if (ingreso->FindField(QStringLiteral("NombreTSer")) && ingreso->FindField(QStringLiteral("TipoSerId"))) {
        FillImageComboBox(cbTipoSerId->Items(), ingreso, QStringLiteral("NombreTSer"), QStringLiteral("TipoSerId"));
        ingreso->First();
    }
    for (QWidget* w : tsAtencion->findChildren<QWidget*>())
        if (auto* editor = dynamic_cast<DataEditor*>(w))
            editor->setEditorReadOnly(true);
    dsIngreso->SetDataSet(ingreso);
}

void TfrmPatientAdmissionAten::imprimir(Grupo AGrupo, int ATag)
{
    const admissioncare::Print print = printOf(AGrupo);
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    TdmBase* session = dmData();
    TdmPrint report(this);
    report.setServerConn(&cn, session ? session->getEmpresaId() : 0);
    // The lines go into the form's detail table; the admission on screen stays.
    admissioncare::loadLines(cn, print, FIngresoId, *dmLocal->tbDetalle, *dmLocal->tbEmpresa);
    runPrintBinding(report, admissioncare::binding(print, QStringLiteral("tbDetalle")),
                    [this](const QString& name) { return dmLocal->dataset(name); }, ATag, designOptions(*designOf(AGrupo)));
}
