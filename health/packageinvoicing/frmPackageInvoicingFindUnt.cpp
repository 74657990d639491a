#include "health/packageinvoicing/frmPackageInvoicingFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/common/HealthChecks.h"
#include "health/packageinvoicing/dmPackageInvoicingUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool conTexto(const LookupComboBox* ABox)
{
    return !ABox->displayValue().toString().trimmed().isEmpty();
}

} // namespace

TfrmPackageInvoicingFind::TfrmPackageInvoicingFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPackageInvoicingFind"));
    setCaption(QStringLiteral("Buscar Facturas"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Facturas "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(sheet);
    SearchRows rows(sheet, grid);
    const auto combo = [&](const char* name) {
        auto* c = new LookupComboBox(sheet, QLatin1String(name));
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        return c;
    };
    const auto numero = [&](const char* name, int max) {
        auto* s = new SpinEdit(sheet, QLatin1String(name));
        s->setRange(0, max);
        return s;
    };
    edFechaIni = new DateEdit(sheet, QStringLiteral("edFechaIni"));
    rows.add("Fecha &Inicial :", edFechaIni);
    edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
    rows.add("Fecha &Final :", edFechaFin);
    dbTipoDocId = combo("dbTipoDocId");
    rows.add("&Tipo Factura :", dbTipoDocId, rows.name("lbNombreTDoc"));
    dbHistoriaId = combo("dbHistoriaId");
    rows.add("&Historia :", dbHistoriaId, rows.name("lbNombreBen"));
    edDocumento = numero("edDocumento", 999999999);
    rows.add("Factura &Nro :", edDocumento);
    edDocFinal = numero("edDocFinal", 999999999);
    rows.add("Hasta &el :", edDocFinal);
    dbEntidadId = combo("dbEntidadId");
    rows.add("E&ntidad :", dbEntidadId, rows.name("lbNombreFdo"));
    dbContratoId = combo("dbContratoId");
    rows.add("&Contrato :", dbContratoId);
    dbCreadoPor = combo("dbCreadoPor");
    rows.add("Fact&urador :", dbCreadoPor, rows.name("lbNombreFact"));
    dbAuditorId = combo("dbAuditorId");
    rows.add("&Auditor :", dbAuditorId, rows.name("lbNombreAud"));
    cbCausaEst = new ImageComboBox(sheet, QStringLiteral("cbCausaEst"));
    for (const auto& [text, value] : {std::pair{"Todas", "TDS"}, std::pair{"Asignadas", "ADT"}, std::pair{"Devueltas", "DEV"},
                                      std::pair{"Empaquetadas", "PAQ"}, std::pair{"Sin Asignar", "."}})
        cbCausaEst->Items().Add(QString::fromUtf8(text), QString::fromLatin1(value));
    rows.add("E&stado :", cbCausaEst);
    edRegistros = numero("edRegistros", 999999);
    rows.add("&Registros :", edRegistros);
    edPeriodoId = numero("edPeriodoId", 999999);
    edPeriodoId->setToolTip(QStringLiteral("(AAAAMM)"));
    rows.add("&Periodo :", edPeriodoId, new QLabel(QStringLiteral("(AAAAMM)"), sheet));
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(rows.row, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edFechaIni);
    resize(520, 460);
}

void TfrmPackageInvoicingFind::doCreateForm(StringList&)
{
    for (const char* name : {"lbNombreTDoc", "lbNombreBen", "lbNombreFdo", "lbNombreFact", "lbNombreAud"})
        if (auto* l = findChild<QLabel*>(QLatin1String(name)))
            l->clear();
    const QDateTime hoy = naive::today();
    edFechaIni->setDate(hoy.addDays(-1));
    edFechaFin->setDate(hoy);
    cbCausaEst->setItemIndex(0);
    dmLocal = new TdmPackageInvoicing(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    TFindHosp* hosp = bindSearchInsurer(*this, *dbEntidadId, *dmLocal, QStringLiteral("lbNombreFdo"),
                                        QStringLiteral("El Número de Entidad especificado no es válido"));
    hosp->BuscarBeneficiario(dbHistoriaId);
    hosp->BuscarContrato(dbContratoId);
    hosp->BuscarPersonal(dbCreadoPor);
    hosp->BuscarPersonal(dbAuditorId);
    auto* cont = new TFindCont(this, dmLocal->svrFind);
    cont->setProperty("deleteBeforeControls", true);
    cont->BuscarTipoDoc(dbTipoDocId, QStringLiteral("'FV'"));
    cont->setActive(true);
    bindSearchCheck(*this, *dbTipoDocId, *dmLocal, TdmPackageInvoicing::tipoDocCheck(dbTipoDocId->objectName()));
    bindSearchCheck(*this, *dbHistoriaId, *dmLocal, TdmPackageInvoicing::pacienteCheck(dbHistoriaId->objectName()));
    bindSearchCheck(*this, *dbContratoId, *dmLocal, contractCheck(dbContratoId->objectName()));
    bindSearchCheck(*this, *dbCreadoPor, *dmLocal,
                    searchProfessionalCheck(dbCreadoPor->objectName(), QStringLiteral("lbNombreFact")));
    bindSearchCheck(*this, *dbAuditorId, *dmLocal,
                    searchProfessionalCheck(dbAuditorId->objectName(), QStringLiteral("lbNombreAud")));
}

void TfrmPackageInvoicingFind::btAceptarClick()
{
    VerificarOnExits();
    FormHelpers::verifyEdits({dbTipoDocId, dbHistoriaId, dbEntidadId, dbContratoId, dbCreadoPor, dbAuditorId});
    Results().clear();
    const auto fecha = [](const DateEdit* e) {
        const QDateTime d = e->Date();
        return d.isValid() ? DateToStr(d) : QString();
    };
    if (const QString d = fecha(edFechaIni); !d.isEmpty())
        AddResultParam(QStringLiteral("FECHAINI"), d);
    if (const QString d = fecha(edFechaFin); !d.isEmpty())
        AddResultParam(QStringLiteral("FECHAFIN"), d);
    if (conTexto(dbTipoDocId))
        AddResultParam(QStringLiteral("TIPODOCID"), dbTipoDocId->displayValue().toString().trimmed());
    if (edDocumento->Value() > 0)
        AddResultParam(QStringLiteral("DOCUMENTO"), QString::number(edDocumento->Value()));
    if (edDocFinal->Value() > 0)
        AddResultParam(QStringLiteral("DOCFINAL"), QString::number(edDocFinal->Value()));
    const std::pair<const char*, LookupComboBox*> ids[] = {{"ENTIDADID", dbEntidadId},
                                                           {"CONTRATOID", dbContratoId},
                                                           {"HISTORIAID", dbHistoriaId},
                                                           {"CREADOPOR", dbCreadoPor},
                                                           {"AUDITORID", dbAuditorId}};
    for (const auto& [name, box] : ids)
        if (conTexto(box))
            AddResultParam(QLatin1String(name), QString::number(box->Tag()));
    if (edPeriodoId->Value() > 0)
        AddResultParam(QStringLiteral("PERIODOID"), QString::number(edPeriodoId->Value()));
    if (cbCausaEst->ItemIndex() > 0)
        AddResultParam(QStringLiteral("CAUSAEST"), cbCausaEst->editValue().toString());
    if (edRegistros->Value() > 0)
        AddResultParam(QStringLiteral("REGISTROS"), QString::number(edRegistros->Value()));
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPackageInvoicingFind);
