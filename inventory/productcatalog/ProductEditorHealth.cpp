// The product editor's clinical pages: "Gestión Salud" (health variant: kind of record,
// concept, attention form, production unit, attention time, sex and ages, care level
// and plan flags, and the medicine or laboratory sub-page) and " Medicamentos "
// (inventory variant: kind of record and the medicine's regulatory codes). Both edit
// fields of the product record; their lists come from one server call.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "inventory/productcatalog/frmProductCatalogEditUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

enum class HK : unsigned char {
    Text,       // one-line text
    Upper,      // one-line text in upper case
    Number,     // calculator box with its display format
    Flag,       // check box storing "S" / "N"
    List,       // image combo: fixed items ("Caption=Code|...") or the server's (no items)
    Lookup,     // type-ahead code box in upper case
    DataLabel,  // the field's text
    Caption,    // a plain caption ("Minuto(s)")
};

// Where a control goes: the box it stands in, its row and column, the columns it spans.
enum Box : unsigned char { Upper, Nivel, Medicamento, Laboratorio, Agenda, Medicamentos, PanelMed };

struct HealthCtl {
    HK kind;
    const char* name;      // objectName; the label is "lb" + the name without "db"/"cb"
    const char* caption;   // label (check box: its own text)
    const char* field;     // the record's field
    const char* extra;     // List: fixed items; Number: display format
    Box box;
    int row, col, span;
};

const char* const kTipoReg =
    "Ninguno=N|Procedimiento=C|Acto Quirúrgico=Q|Medicamento=M|Material=T|Conceptual=X";

const HealthCtl kSalud[] = {
    {HK::List, "dbTipoRegId", "Tipo de &Registro :", "TipoRegId", kTipoReg, Upper, 0, 0, 1},
    {HK::List, "dbConcepto", "&Concepto :", "Concepto", nullptr, Upper, 0, 3, 3},
    {HK::Upper, "dbSiglaProd", "Sigla :", "SiglaProd", nullptr, Upper, 1, 0, 1},
    {HK::List, "dbGrupoSerId", "Und Producción :", "GrupoSerId", nullptr, Upper, 1, 3, 3},
    {HK::List, "dbFormId", "&Formulario Atención :", "FormId", nullptr, Upper, 2, 0, 6},
    {HK::Number, "dbTiempoAtn", "Tiempo de Atención :", "TiempoAtn", ",0.00", Upper, 3, 0, 1},
    {HK::Caption, "lbMinutos", "Minuto(s)", nullptr, nullptr, Upper, 3, 2, 1},
    // The dose check box takes the place of the attention time, the administration unit its row.
    {HK::Flag, "cbIndDosis", "Medicamento es administrado por dosis", "IndDosis", nullptr, Upper, 3, 1, 1},
    {HK::Upper, "dbUnidadAdm", "Unidad Administración :", "UnidadAdm", nullptr, Upper, 3, 3, 1},
    {HK::Flag, "cbIndCtlCons", "Solo una Historia Abierta por Profesional", "IndCtlCons", nullptr, Upper, 3, 5, 3},
    {HK::List, "dbSexoMF", "Aplica Para el &Sexo :", "SexoMF", "Mascuino=M|Femenino=F|Ambos Sexos=A", Upper, 4, 0, 1},
    {HK::Number, "dbEdadIni", "&Edad Desde :", "EdadIni", "0.00", Upper, 4, 3, 1},
    {HK::Number, "dbEdadFin", "Hasta :", "EdadFin", "0.00", Upper, 4, 5, 1},
    {HK::Caption, "lbAnos", "Año(s)", nullptr, nullptr, Upper, 4, 7, 1},
    {HK::List, "dbNivelComp", "&Nivel :", "NivelComp",
     "Primer Nivel=1|Segundo Nivel=2|Tercer Nivel=3|Cuarto Nivel=4", Nivel, 0, 0, 1},
    {HK::Flag, "cbRegimenCont", "POS Contributivo", "RegimenCont", nullptr, Nivel, 1, 0, 2},
    {HK::Flag, "cbRegimenSubs", "POS Subsidiado", "RegimenSubs", nullptr, Nivel, 2, 0, 2},
    {HK::Flag, "cbCopagoCont", "CoPago Contributivo", "CopagoCont", nullptr, Nivel, 3, 0, 2},
    {HK::Flag, "cbCopagoSubs", "CoPago Subsidiado", "CopagoSubs", nullptr, Nivel, 4, 0, 2},
    {HK::Lookup, "dbCodigoSvr", "&Servicio :", "CodigoSvr", nullptr, Medicamento, 0, 0, 1},
    {HK::DataLabel, "dbNombreSvr", nullptr, "NombreSvr", nullptr, Medicamento, 0, 2, 2},
    {HK::Upper, "dbPrefijoBar", "Prefijo Barras :", "PrefijoBar", nullptr, Laboratorio, 0, 0, 1},
    {HK::Number, "dbEtiquetas", "Etiq. Adicionales :", "Etiquetas", "0", Laboratorio, 1, 0, 1},
    {HK::Flag, "cbMuestraInd", "Tubo Independiente", "MuestraInd", nullptr, Laboratorio, 1, 2, 2},
    {HK::List, "dbSeccionLab", "&Sección :", "SeccionLab", nullptr, Laboratorio, 2, 0, 3},
    {HK::Text, "dbCodigoLab", "Código Examen :", "CodigoLab", nullptr, Laboratorio, 3, 0, 1},
    {HK::List, "dbTipoMuestra", "Tipo Muestra :", "TipoMuestra",
     "No Aplica=0|Suero / Plasma=1|Orina=2|LCR=3|HbA1c=4|Otros=5", Laboratorio, 4, 0, 1},
    {HK::Text, "dbCodigoLabOt", "Códigos Adic. Lectura :", "CodigoLabOt", nullptr, Laboratorio, 5, 0, 3},
    {HK::Upper, "dbReferenciaLab", "Código CUPS :", "Referencia", nullptr, Laboratorio, 6, 0, 1},
    {HK::Flag, "cbIndAgenda", "Consulta / Procedimiento disponible para A&gendas Médicas ?", "IndAgenda", nullptr,
     Agenda, 0, 0, 1},
    {HK::List, "dbMedTipoRegId", "Tipo de &Registro :", "TipoRegId", kTipoReg, Medicamentos, 0, 0, 1},
};

// The medicine's codes: on the health page's "Medicamento" sub-page (names "db…") and on
// the medicines page's panel (names "dbMed…"), both over the same fields.
const HealthCtl kMedicamento[] = {
    {HK::Upper, "CodigoMed", "Código Medic. :", "CodigoMed", nullptr, Medicamento, 1, 0, 1},
    {HK::Text, "CodigoCUM", "Código CUM :", "CodigoCUM", nullptr, Medicamento, 2, 0, 1},
    {HK::Text, "Concentra", "Concentracion :", "Concentra", nullptr, Medicamento, 3, 0, 1},
    {HK::Upper, "ConcentraUnd", nullptr, "UnidadInv", nullptr, Medicamento, 3, 2, 1},
    {HK::List, "FormaProd", "For&ma Farmac. :", "FormaProd", nullptr, Medicamento, 4, 0, 3},
    {HK::Upper, "Principio", "Principio Activo :", "Principio", nullptr, Medicamento, 5, 0, 3},
    {HK::Upper, "CodigoATC", "Código &ATC :", "CodigoATC", nullptr, Medicamento, 6, 0, 1},
    {HK::Upper, "Invima", "Invima :", "Invima", nullptr, Medicamento, 7, 0, 1},
    {HK::Text, "CodigoIUM", "Código IUM :", "CodigoIUM", nullptr, Medicamento, 8, 0, 1},
};

// "Caption=Code|Caption=Code" into the combo's items.
void fillItems(ImageComboBox* combo, const char* items)
{
    combo->Items().Clear();
    for (const QString& line : QString::fromUtf8(items).split(QLatin1Char('|'))) {
        const int eq = line.indexOf(QLatin1Char('='));
        combo->Items().Add(line.left(eq), line.mid(eq + 1));
    }
}

QString labelName(const QString& name)
{
    return QStringLiteral("lb") + name.mid(2);
}

} // namespace

void TfrmProductCatalogEdit::buildHealthControls(const void* ARows, int ACount, const QString& APrefix,
                                                 const QList<QGridLayout*>& ABoxes)
{
    const auto* rows = static_cast<const HealthCtl*>(ARows);
    TdmBase* dm = dmData();
    for (int i = 0; i < ACount; ++i) {
        const HealthCtl& r = rows[i];
        QGridLayout* g = ABoxes.value(r.box == Medicamento && APrefix == QLatin1String("dbMed") ? PanelMed : r.box);
        QWidget* parent = g->parentWidget();
        const QString name = APrefix.isEmpty() ? QString::fromLatin1(r.name) : APrefix + QLatin1String(r.name);
        const QString caption = r.caption ? QString::fromUtf8(r.caption) : QString();
        const QString field = r.field ? QLatin1String(r.field) : QString();
        QWidget* w = nullptr;
        switch (r.kind) {
        case HK::Text:
        case HK::Upper: {
            auto* e = new TextEdit(parent, name);
            if (r.kind == HK::Upper)
                e->setCharCase(TEditCharCase::ecUpperCase);
            e->setDataBinding(dsProducto, field);
            w = e;
            break;
        }
        case HK::Number: {
            auto* e = new CalcEdit(parent, name);
            e->setDisplayFormat(QLatin1String(r.extra));
            e->setDataBinding(dsProducto, field);
            w = e;
            break;
        }
        case HK::Flag: {
            auto* e = new CheckBox(caption, parent, name);
            e->setDataBinding(dsProducto, field);
            w = e;
            break;
        }
        case HK::List: {
            auto* e = new ImageComboBox(parent, name);
            if (r.extra)
                fillItems(e, r.extra);
            if (dm)
                e->setImages(dm->ilImages);
            e->setDataBinding(dsProducto, field);
            w = e;
            break;
        }
        case HK::Lookup: {
            auto* e = new LookupComboBox(parent, name);
            e->Properties().CharCase = TEditCharCase::ecUpperCase;
            e->Properties().DropDownRows = 12;
            e->setDataBinding(dsProducto, field);
            w = e;
            break;
        }
        case HK::DataLabel: {
            auto* e = new Label(QString(), parent, name);
            e->setDataBinding(dsProducto, field);
            w = e;
            break;
        }
        case HK::Caption: {
            auto* l = new QLabel(caption, parent);
            l->setObjectName(name);
            w = l;
            break;
        }
        }
        int col = r.col;
        if (r.kind != HK::Flag && r.kind != HK::Caption && r.kind != HK::DataLabel && r.caption) {
            auto* l = new QLabel(caption, parent);
            l->setObjectName(labelName(name));
            l->setBuddy(w);
            g->addWidget(l, r.row, col++);
        }
        g->addWidget(w, r.row, col, 1, r.span);
    }
}

void TfrmProductCatalogEdit::buildSalud()
{
    auto* v = new QVBoxLayout(tsSalud);
    auto* upper = new QWidget(tsSalud);
    upper->setObjectName(QStringLiteral("pnSalud"));
    v->addWidget(upper);
    auto* lower = new QHBoxLayout;
    v->addLayout(lower, 1);
    auto* nivel = new QGroupBox(tsSalud);
    nivel->setObjectName(QStringLiteral("gbNivel"));
    lower->addWidget(nivel);
    pcSalud = new QStackedWidget(tsSalud);   // a notebook without tabs
    pcSalud->setObjectName(QStringLiteral("pcSalud"));
    lower->addWidget(pcSalud, 1);
    tsMedicamento = new QWidget(pcSalud);
    tsMedicamento->setObjectName(QStringLiteral("tsMedicamento"));
    tsLaboratorio = new QWidget(pcSalud);
    tsLaboratorio->setObjectName(QStringLiteral("tsLaboratorio"));
    pcSalud->addWidget(tsMedicamento);
    pcSalud->addWidget(tsLaboratorio);
    auto* agenda = new QWidget(tsSalud);
    agenda->setObjectName(QStringLiteral("pnAgenda"));
    v->addWidget(agenda);

    auto* med = new QVBoxLayout(tsMedicamentos);
    auto* medTop = new QWidget(tsMedicamentos);
    medTop->setObjectName(QStringLiteral("pnTipoRegMed"));
    med->addWidget(medTop);
    pnMedicamentos = new QGroupBox(tsMedicamentos);
    pnMedicamentos->setObjectName(QStringLiteral("pnMedicamentos"));
    med->addWidget(pnMedicamentos);
    med->addStretch(1);

    const QList<QGridLayout*> boxes{new QGridLayout(upper),         new QGridLayout(nivel),
                                    new QGridLayout(tsMedicamento), new QGridLayout(tsLaboratorio),
                                    new QGridLayout(agenda),        new QGridLayout(medTop),
                                    new QGridLayout(pnMedicamentos)};
    buildHealthControls(kSalud, int(std::size(kSalud)), QString(), boxes);
    buildHealthControls(kMedicamento, int(std::size(kMedicamento)), QStringLiteral("db"), boxes);
    buildHealthControls(kMedicamento, int(std::size(kMedicamento)), QStringLiteral("dbMed"), boxes);
    for (QGridLayout* g : boxes)
        g->setRowStretch(g->rowCount(), 1);

    dbCodigoSvr = findChild<LookupComboBox*>(QStringLiteral("dbCodigoSvr"));
    dbNombreSvr = findChild<Label*>(QStringLiteral("dbNombreSvr"));
    dbConcepto = findChild<ImageComboBox*>(QStringLiteral("dbConcepto"));
    cbIndDosis = findChild<CheckBox*>(QStringLiteral("cbIndDosis"));
    dbGrupoSerId = findChild<ImageComboBox*>(QStringLiteral("dbGrupoSerId"));
    dbMedTipoRegId = findChild<ImageComboBox*>(QStringLiteral("dbMedTipoRegId"));

    // Each change is posted at once and redraws what depends on it.
    const auto onChange = [this](const char* name, void (TfrmProductCatalogEdit::*handler)()) {
        DataEditor* ed = DataEditor::of(findChild<QWidget*>(QLatin1String(name)));
        ed->OnChange = [this, ed, handler] {
            guarded([this, ed, handler] {
                if (ed->Modified() && ed->Field())
                    ed->postEditValue();
                (this->*handler)();
            });
        };
    };
    onChange("dbConcepto", &TfrmProductCatalogEdit::dbConceptoPropertiesChange);
    onChange("cbIndDosis", &TfrmProductCatalogEdit::cbIndDosisPropertiesChange);
    onChange("cbMuestraInd", &TfrmProductCatalogEdit::cbIndDosisPropertiesChange);
    onChange("dbGrupoSerId", &TfrmProductCatalogEdit::dbGrupoArtIdPropertiesChange);
    onChange("dbMedTipoRegId", &TfrmProductCatalogEdit::dbMedTipoRegIdPropertiesChange);
    onChange("dbUnidadAdm", &TfrmProductCatalogEdit::dbUnidadInvPropertiesEditValueChanged);
}

void TfrmProductCatalogEdit::bindReps()
{
    // The provider register's service: an emptied code takes its id and name with it; an
    // unknown one leaves the id as it was.
    CodeCheck reps{.objectName = QStringLiteral("dbCodigoSvr"),
                   .cls = QStringLiteral("TNomina"),
                   .method = QStringLiteral("getRepsXNumero"),
                   .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoSvr")}},
                   .emptiedClears = {QStringLiteral("ServicioId"), QStringLiteral("NombreSvr")},
                   .refusals = {{.kind = CodeRefusal::NoRow,
                                 .message = QStringLiteral("El Número de REPS especificado no fue encontrado")}},
                   .assign = {{QStringLiteral("ServicioId"), QStringLiteral("ServicioId")},
                              {QStringLiteral("NombreSvr"), QStringLiteral("NombreSvr")}}};
    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [dm = dmLocal](const QString& n) { return dm->dataset(n); },
                           .record = dmLocal->tbProducto,
                           .form = this};
    bindCheckAfter(*dbCodigoSvr, std::move(reps), env, [this](const QString&) { dbNombreSvr->setText(QString()); });
}

void TfrmProductCatalogEdit::CargarConceptosSalud()
{
    pcDatos->setTabVisible(pcDatos->indexOf(tsSalud), true);
    pcProducto->setTabVisible(pcProducto->indexOf(tsMedicamentos), false);
    if (dbConcepto->Items().Count() > 0)
        return;
    // One run: each list in turn rebuilds its combo's items.
    const struct {
        const char* result;
        const char* combo;
        const char* description;
        const char* value;
    } lists[] = {{"Concepto", "dbConcepto", "NombreConc", "CodigoConc"},
                 {"Formulario", "dbFormId", "NombreFrm", "FormId"},
                 {"Grupos", "dbGrupoSerId", "NombreGrp", "GrupoId"},
                 {"FormasMed", "dbFormaProd", "NombreFrm", "CodigoFrm"},
                 {"SeccionLab", "dbSeccionLab", "NombreSec", "SeccionId"}};
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoParamSalud"), QStringLiteral("TInventar"));
    bool first = true;
    for (const auto& l : lists) {
        // Each combo takes its own list only: one the reply leaves out offers nothing,
        // never the items of the list read before it.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QLatin1String(l.result), first);
        first = false;
        ImageComboItems& items = findChild<ImageComboBox*>(QLatin1String(l.combo))->Items();
        if (dmLocal->tbTrabajo->Active())
            FillImageComboBox(items, dmLocal->tbTrabajo, QLatin1String(l.description), QLatin1String(l.value));
        else
            items.Clear();
    }
}

void TfrmProductCatalogEdit::CargarConceptosMed()
{
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoParamSalud"), QStringLiteral("TInventar"));
    // The forms of this reply only: one without them offers none.
    takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("FormasMed"), true);
    ImageComboItems& items = findChild<ImageComboBox*>(QStringLiteral("dbMedFormaProd"))->Items();
    if (dmLocal->tbTrabajo->Active())
        FillImageComboBox(items, dmLocal->tbTrabajo, QStringLiteral("NombreFrm"), QStringLiteral("CodigoFrm"));
    else
        items.Clear();
}

QString TfrmProductCatalogEdit::recordText(const char* AField) const
{
    TClientDataSet* p = dmLocal ? dmLocal->tbProducto : nullptr;
    TField* f = p && p->Active() && !p->IsEmpty() ? p->FindField(QLatin1String(AField)) : nullptr;
    return f ? f->AsString().trimmed() : QString();
}

void TfrmProductCatalogEdit::dbConceptoPropertiesChange()
{
    const QString concepto = recordText("Concepto");
    static const QStringList kConTiempo{"01", "02", "03", "04", "05"};
    const bool tiempo = kConTiempo.contains(concepto);
    for (const char* name : {"lbTiempoAtn", "dbTiempoAtn", "lbMinutos", "cbIndCtlCons"})
        findChild<QWidget*>(QLatin1String(name))->setVisible(tiempo);
    cbIndDosis->setVisible(concepto == QLatin1String("12") || concepto == QLatin1String("13"));
    cbIndDosisPropertiesChange();
}

void TfrmProductCatalogEdit::cbIndDosisPropertiesChange()
{
    const bool unidad = !cbIndDosis->isHidden() && recordText("IndDosis") == QLatin1String("S");
    for (const char* name : {"lbUnidadAdm", "dbUnidadAdm"})
        findChild<QWidget*>(QLatin1String(name))->setVisible(unidad);
}

void TfrmProductCatalogEdit::dbGrupoArtIdPropertiesChange()
{
    pcSalud->setCurrentWidget(recordText("GrupoSerId") == QLatin1String("11") ? tsLaboratorio : tsMedicamento);
}

void TfrmProductCatalogEdit::dbMedTipoRegIdPropertiesChange()
{
    pnMedicamentos->setEnabled(recordText("TipoRegId") == QLatin1String("M"));
}
