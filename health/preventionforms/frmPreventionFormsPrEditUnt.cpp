#include "health/preventionforms/frmPreventionFormsPrEditUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/dmPreventionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `pre`.
namespace pre {

enum class Kind { Number, Memo, List };

// The product's editors: field, caption, kind and choices ("Value=Text|...").
const struct {
    const char* field;
    const char* caption;
    Kind kind;
    const char* items;
} kEditores[] = {
    {"FCF", "F.C. Fetal :", Kind::Number, nullptr},
    {"Monitoreo", "Monitoreo Fetal :", Kind::Memo, nullptr},
    {"Movimiento", "Movimiento Fetal :", Kind::List, "S=SI|N=NO"},
    {"Presentacion", "Presentación fetal :", Kind::List, "C=Cefálica|P=Pelvica|T=Transversa|DC=De cara|DF=De frente"},
    {"Situacion", "Situación :", Kind::List, "LC=Longitudinal cefálica|LP=Longitudinal pódalica|T=Transversa|O=Oblicua"},
    {"Posicion", "Posición :", Kind::List,
     "OP=Occipito púbica|OS=Occipito sacra|OPD=Occipito posterior derecha|OTD=Occipito transversa derecha|"
     "OAD=Occipito anterior derecha|OPI=Occipito posterior izquierda|OTI=Occipito transversa izquierda|"
     "OAI=Occipito anterior izquierda"},
    {"Sexo", "Sexo :", Kind::List, "F=Femenino|M=Masculino|N=No definido"},
    {"Observacion", "Observación :", Kind::Memo, nullptr},
};

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// The current row of a caller's dataset copied into `target`, its structure recreated;
// nothing when the caller gave none.
void copyCurrent(TClientDataSet* source, TClientDataSet* target)
{
    if (!source || !source->Active())
        return;
    if (source->IsEmpty()) {
        CreateFromDataSet(source, target);
        return;
    }
    CopyRecordCDS(source, target, true);
}

} // namespace pre
} // namespace

TfrmBase* newTfrmPreventionFormsPrEdit(QObject* AOwner)
{
    return new TfrmPreventionFormsPrEdit(AOwner);
}

TfrmPreventionFormsPrEdit::TfrmPreventionFormsPrEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPreventionFormsPrEdit"));
    setFormClassName(QStringLiteral("TfrmPreventionFormsPrEdit"));
    setCaption(QStringLiteral("Productos"));
    auto* v = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    tsDatos = pcDatos->addSheet(QStringLiteral("tsDatos"), QStringLiteral("Datos del Producto"));
    auto* form = new QFormLayout(tsDatos);
    dsProducto = new TDataSource(QStringLiteral("dsProducto"), this);
    for (const auto& e : pre::kEditores) {
        const QString name = QStringLiteral("db") + QString::fromLatin1(e.field);
        QWidget* editor = nullptr;
        switch (e.kind) {
        case pre::Kind::Number: editor = new CalcEdit(tsDatos, name); break;
        case pre::Kind::Memo: editor = new Memo(tsDatos, name); break;
        case pre::Kind::List: {
            auto* combo = new ImageComboBox(tsDatos, name);
            for (const QString& item : pre::text(e.items).split(QLatin1Char('|'))) {
                const qsizetype eq = item.indexOf(QLatin1Char('='));
                combo->Items().Add(item.mid(eq + 1), item.left(eq));
            }
            editor = combo;
            break;
        }
        }
        form->addRow(pre::text(e.caption), editor);
    }
    v->addWidget(pcDatos, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    // Cancel closes with no handler of its own: no results reach the caller.
    disconnect(btCancelar, nullptr, this, nullptr);
    connect(btCancelar, &QPushButton::clicked, this, [this] { btCerrarClick(); });
    resize(480, 420);
}

TfrmPreventionFormsPrEdit::~TfrmPreventionFormsPrEdit()
{
    dsProducto->SetDataSet(nullptr);
}

void TfrmPreventionFormsPrEdit::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmPreventionForms(this);
    TdmBase* dm = dmData();
    if (dm) {
        dmLocal->setConexion(*dm);
        // The lists show the session's pictures; no call is made.
        for (auto* combo : tsDatos->findChildren<ImageComboBox*>())
            combo->setImages(dm->ilImages);
    }
    const FormHelpers::ScopeExit close([this] {
        if (dmLocal->svrCont)
            dmLocal->svrCont->CloseConexion();
    });
    FOperacion = getRecOperation(AParams);
    pre::copyCurrent(getClientDataSet(AParams, QStringLiteral("Ingreso")), dmLocal->tbIngreso);
    pre::copyCurrent(getClientDataSet(AParams, QStringLiteral("Producto")), dmLocal->tbProducto);
    switch (FOperacion) {
    case rcAdd: CrearRegistroNuevo(); break;
    case rcMod: ModificarRegistro(); break;
    case rcDel: EliminarRegistro(); break;
    default: break;
    }
    dsProducto->SetDataSet(dmLocal->tbProducto);
    for (const auto& e : pre::kEditores)
        if (auto* editor = DataEditor::of(findChild<QWidget*>(QStringLiteral("db") + QString::fromLatin1(e.field))))
            editor->setDataBinding(dsProducto, QString::fromLatin1(e.field));
}

void TfrmPreventionFormsPrEdit::CrearRegistroNuevo()
{
    // A new product starts empty, whatever row the caller stood on.
    TClientDataSet* producto = dmLocal->tbProducto;
    if (!producto->Active())
        return;
    producto->EmptyDataSet();
    producto->Append();
    producto->Post();
}

void TfrmPreventionFormsPrEdit::ModificarRegistro()
{
    setCaption(QStringLiteral("Modificar ") + Caption());
}

void TfrmPreventionFormsPrEdit::EliminarRegistro()
{
    // The product is only shown: the user confirms its removal.
    setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
    setControlEnabled(tsDatos, false);
}

void TfrmPreventionFormsPrEdit::btAceptarClick()
{
    VerificarOnExits(this);
    TClientDataSet* producto = dmLocal->tbProducto;
    if (producto->Active() && producto->State() != dsBrowse)
        producto->Post();
    Results().clear();
    AddResultParam(QStringLiteral("Producto"), producto);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    Close(mrOk);
}

void TfrmPreventionFormsPrEdit::btCerrarClick()
{
    Results().clear();
    setModalResult(mrCancel);
}

void TfrmPreventionFormsPrEdit::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        btCerrarClick();
        return;
    }
    TfrmBase::keyPressEvent(AEvent);
}
