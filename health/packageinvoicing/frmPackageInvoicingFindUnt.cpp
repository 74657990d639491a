#include "health/packageinvoicing/frmPackageInvoicingFindUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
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
    int row = 0;
    const auto fila = [&](const QString& caption, QWidget* editor, const QString& nameLabel = QString()) {
        auto* l = new QLabel(caption, sheet);
        l->setBuddy(editor);
        grid->addWidget(l, row, 0);
        grid->addWidget(editor, row, 1);
        if (!nameLabel.isEmpty()) {
            auto* name = new QLabel(sheet);
            name->setObjectName(nameLabel);
            grid->addWidget(name, row, 2);
        }
        ++row;
    };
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
    fila(QStringLiteral("Fecha &Inicial :"), edFechaIni);
    edFechaFin = new DateEdit(sheet, QStringLiteral("edFechaFin"));
    fila(QStringLiteral("Fecha &Final :"), edFechaFin);
    dbTipoDocId = combo("dbTipoDocId");
    fila(QStringLiteral("&Tipo Factura :"), dbTipoDocId, QStringLiteral("lbNombreTDoc"));
    dbHistoriaId = combo("dbHistoriaId");
    fila(QStringLiteral("&Historia :"), dbHistoriaId, QStringLiteral("lbNombreBen"));
    edDocumento = numero("edDocumento", 999999999);
    fila(QStringLiteral("Factura &Nro :"), edDocumento);
    edDocFinal = numero("edDocFinal", 999999999);
    fila(QStringLiteral("Hasta &el :"), edDocFinal);
    dbEntidadId = combo("dbEntidadId");
    fila(QStringLiteral("E&ntidad :"), dbEntidadId, QStringLiteral("lbNombreFdo"));
    dbContratoId = combo("dbContratoId");
    fila(QStringLiteral("&Contrato :"), dbContratoId);
    dbCreadoPor = combo("dbCreadoPor");
    fila(QStringLiteral("Fact&urador :"), dbCreadoPor, QStringLiteral("lbNombreFact"));
    dbAuditorId = combo("dbAuditorId");
    fila(QStringLiteral("&Auditor :"), dbAuditorId, QStringLiteral("lbNombreAud"));
    cbCausaEst = new ImageComboBox(sheet, QStringLiteral("cbCausaEst"));
    for (const auto& [text, value] : {std::pair{"Todas", "TDS"}, std::pair{"Asignadas", "ADT"}, std::pair{"Devueltas", "DEV"},
                                      std::pair{"Empaquetadas", "PAQ"}, std::pair{"Sin Asignar", "."}})
        cbCausaEst->Items().Add(QString::fromUtf8(text), QString::fromLatin1(value));
    fila(QStringLiteral("E&stado :"), cbCausaEst);
    edRegistros = numero("edRegistros", 999999);
    fila(QStringLiteral("&Registros :"), edRegistros);
    edPeriodoId = numero("edPeriodoId", 999999);
    edPeriodoId->setToolTip(QStringLiteral("(AAAAMM)"));
    fila(QStringLiteral("&Periodo :"), edPeriodoId);
    grid->addWidget(new QLabel(QStringLiteral("(AAAAMM)"), sheet), row - 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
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
