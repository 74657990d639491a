#include "accounting/vouchercommon/DocumentSearchDialog.h"
#include "accounting/vouchercommon/VoucherRules.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/catalog/SearchRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DocumentCriteria DocumentCriteria::addRows(SearchRows& ARows)
{
    DocumentCriteria c;
    c.edTipoDocId = ARows.code("edTipoDocId");
    c.lbTipoDocId = ARows.name("lbTipoDocId");
    ARows.add("Ti&po Documento :", c.edTipoDocId, c.lbTipoDocId);
    c.edDocumento = ARows.number("edDocumento");
    ARows.add("&Documento :", c.edDocumento);
    c.edDocFinal = ARows.number("edDocFinal");
    ARows.add("Hasta el :", c.edDocFinal);
    c.edTerceroId = ARows.code("edTerceroId");
    c.lbTerceroId = ARows.name("lbTerceroId");
    ARows.add("&Tercero :", c.edTerceroId, c.lbTerceroId);
    return c;
}

DocumentSearchDialog::DocumentSearchDialog(const QString& AFormClass, bool AHasDescription, QObject* AOwner)
    : TfrmBase(AOwner), FHasDescription(AHasDescription)
{
    setFormClassName(AFormClass);
    setObjectName(QStringLiteral("frm") + AFormClass.mid(4));
    setCaption(QStringLiteral("Buscar Documentos"));
    auto* v = new QVBoxLayout(this);
    SearchRows rows = SearchRows::onPage(v, QStringLiteral(" Buscar Documentos "));
    QWidget* page = rows.parent;

    edFecIni = new DateEdit(page, QStringLiteral("edFecIni"));
    rows.add("&Fecha Inicial :", edFecIni);
    edFecFin = new DateEdit(page, QStringLiteral("edFecFin"));
    rows.add("Fecha Final :", edFecFin);
    FDocumento = DocumentCriteria::addRows(rows);
    if (FHasDescription) {
        edDescripcion = new TextEdit(page, QStringLiteral("edDescripcion"));
        rows.add("&Descripción  :", edDescripcion);
    }
    edRegistros = rows.records("edRegistros");
    rows.add("&Registros :", edRegistros);
    cbEstado = new ImageComboBox(page, QStringLiteral("cbEstado"));
    cbEstado->Items().Add(QStringLiteral("Todos los Documentos"), QStringLiteral("TD"));
    cbEstado->Items().Add(QStringLiteral("Pendientes de Contabilizar"), QStringLiteral("AC"));
    cbEstado->Items().Add(QStringLiteral("Documentos Contabilizados"), QStringLiteral("CE"));
    cbEstado->Items().Add(QStringLiteral("Documentos Anulados"), QStringLiteral("AN"));
    rows.add("&Estado Documento :", cbEstado);
    rows.finishPage(*this, v, btAceptar, btCerrar, [this] { btAceptarClick(); });
    setFocusCtl(edFecIni);
    resize(520, 360);
}

DocumentSearchDialog::~DocumentSearchDialog() = default;

QString DocumentSearchDialog::quotedScope(const QString& AAlcance)
{
    return AAlcance.isEmpty() ? QString() : VoucherRules::searchQuoted(AAlcance);
}

void DocumentSearchDialog::doCreateForm(StringList& AParams)
{
    FAlcance = AParams.values(QStringLiteral("ALCANCE")).trimmed();
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar documentos."));
    dmLocal = new ModuleData(this, {"tbTrabajo"});
    dmLocal->setConexion(*dm, true);
    if (dm->ilImages)
        cbEstado->setImages(dm->ilImages);
    cbEstado->setItemIndex(0);
    FDocumento.lbTipoDocId->clear();
    FDocumento.lbTerceroId->clear();
    // The period chosen at sign-in, from the first of its last month; without one, this month.
    const QVariant fin = dm->sessionValue(QStringLiteral("FechaFin"));
    QDateTime end = fin.isValid() && !fin.isNull() ? fin.toDateTime() : QDateTime();
    if (!end.isValid() || end.date() <= naive::epochOfSerials())
        end = naive::today();
    end = QDateTime(end.date(), QTime(0, 0));
    edFecFin->setDate(end);
    edFecIni->setDate(QDateTime(QDate(end.date().year(), end.date().month(), 1), QTime(0, 0)));
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTercero(FDocumento.edTerceroId, QString());
    FFindCont->BuscarTipoDoc(FDocumento.edTipoDocId, quotedScope(FAlcance));
    bindChecks();
    FFindCont->setActive(true);
}

void DocumentSearchDialog::bindChecks()
{
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& n) { return dmLocal->dataset(n); };
    env.form = this;
    // An emptied third party is none (the name shown last stays).
    bindThirdPartySearch(*FDocumento.edTerceroId, env, QStringLiteral("lbTerceroId"));
    // Any existing type is accepted when typed, whatever the look-up's scope.
    CodeCheck tipo = documentTypeCheck(QStringLiteral("edTipoDocId"));
    tipo.labelObject = QStringLiteral("lbTipoDocId");
    tipo.labelField = QStringLiteral("NombreTDoc");
    bindCodeCheck(*FDocumento.edTipoDocId, std::move(tipo), env);
}

void DocumentSearchDialog::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    edFecIni->setFocus();
}

void DocumentSearchDialog::btAceptarClick()
{
    VerificarOnExits();
    FormHelpers::verifyEdits({FDocumento.edTerceroId, FDocumento.edTipoDocId});
    if (FHasDescription)
        putSearchCriteria(*this, {{"FECHAINI", edFecIni, SearchCriterion::Date},
                                  {"FECHAFIN", edFecFin, SearchCriterion::Date},
                                  {"TIPODOCID", FDocumento.edTipoDocId, SearchCriterion::Text, SearchCriterion::Always},
                                  {"DOCUMENTO", FDocumento.edDocumento, SearchCriterion::Number, SearchCriterion::Always},
                                  {"DOCFINAL", FDocumento.edDocFinal, SearchCriterion::Number, SearchCriterion::Always},
                                  {"TERCEROID", FDocumento.edTerceroId, SearchCriterion::Code, SearchCriterion::Always},
                                  {"DESCRIPCION", edDescripcion, SearchCriterion::Text, SearchCriterion::Always},
                                  {"REGISTROS", edRegistros, SearchCriterion::Number},
                                  {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
    else
        putSearchCriteria(*this, {{"FECHAINI", edFecIni, SearchCriterion::Date},
                                  {"FECHAFIN", edFecFin, SearchCriterion::Date},
                                  {"TIPODOCID", FDocumento.edTipoDocId, SearchCriterion::Text, SearchCriterion::Always},
                                  {"DOCUMENTO", FDocumento.edDocumento, SearchCriterion::Number, SearchCriterion::Always},
                                  {"DOCFINAL", FDocumento.edDocFinal, SearchCriterion::Number, SearchCriterion::Always},
                                  {"TERCEROID", FDocumento.edTerceroId, SearchCriterion::Code, SearchCriterion::Always},
                                  {"REGISTROS", edRegistros, SearchCriterion::Number},
                                  {"ESTADO", cbEstado, SearchCriterion::ChoiceOrAll}});
    // The scope the dialog was opened with goes first, always.
    const QStringList criteria = Results().toStringList();
    Results().clear();
    Results().add(QStringLiteral("ALCANCE=") + FAlcance);
    for (const QString& line : criteria)
        Results().add(line);
    Close(mrOk);
}
