#pragma once
// The laboratory grid of the clinical records: one row per result variable of each
// exam, from the server's "Laboratorio" rows (ProductoId, VariableId, CodigoProd,
// NombreProd, Titulo, Resultado, Unidad, Referencia, TipoDato, Valores, LimiteInf,
// LimiteSup, FechaLab), on a GridView with in-cell editing.
//
//   FLab = new LabResultsGrid(tvDetalle);
//   FLab->createColumns();
//   { auto prepare = FLab->prepareWhileLoading(tbLaboratorio);
//     svrCont->getDataSet(tbLaboratorio, ..., "Laboratorio", ...); }      // rows set up as they arrive
//   FLab->mergeSaved(tbTrabajo);                                          // the record's saved rows
//   FLab->setValidation([](const GridRecord& row, QString& typed) { ...return refusal text...; });
//
// Each row's result cell takes the editor of its data type: "C" a line of text, "M" a
// memo (a pop-up 450 wide), "N" a number typed as text (right-aligned), "D" a date,
// "L" the list of its variable's values (one per line of Valores), kept per exam and
// variable (named "Editor" + ProductoId + VariableId) or, in the forms of one exam, per
// variable ("Editor" + VariableId); an exam's variable listed again keeps its first
// list; any other type keeps the column's editor.
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class GridColumn;
class GridRecord;
class GridView;
class TClientDataSet;
struct GridCellEditor;

class LabResultsGrid : public QObject {
    Q_OBJECT
public:
    enum class ListKey { ExamAndVariable, Variable };
    enum class Unmatched { Append, Drop };
    // Checks a typed result of a row; returns the refusal's text (empty accepts). It
    // may rewrite the typed text (a number put in its standard form).
    using Validation = std::function<QString(const GridRecord& row, QString& typed)>;

    explicit LabResultsGrid(GridView* grid, ListKey key = ListKey::ExamAndVariable);
    ~LabResultsGrid() override;

    // The columns: "Código" and "Laboratorio" (shown once per exam), "Análisis", the
    // result (editable, its editor by row), "Fecha Lab" (editable), "Unidad", "Valores
    // de Referencia" (editable when asked); hidden VariableId, ProductoId, TipoDato, Valores.
    void createColumns(bool referenceEditable = false);
    GridColumn* resultColumn() const { return m_result; }
    // A form with columns of its own makes one of them the result column: editable,
    // each row's cell taking the editor of its data type.
    void bindResultColumn(GridColumn* column);

    // Sets up a row as it loads (wired as the dataset's BeforePost): an empty
    // Referencia becomes "LimiteInf - LimiteSup" unless both are 0; a list variable
    // ("L") gets its list editor.
    void prepareRow(TClientDataSet& row);
    // prepareRow hooked on the dataset for as long as the returned guard lives.
    class Preparing {
    public:
        Preparing(LabResultsGrid* grid, TClientDataSet* rows);
        Preparing(Preparing&& other) noexcept;
        Preparing(const Preparing&) = delete;
        Preparing& operator=(const Preparing&) = delete;
        Preparing& operator=(Preparing&&) = delete;
        ~Preparing();

    private:
        TClientDataSet* m_rows;
        std::function<void(TClientDataSet&)> m_before;
    };
    [[nodiscard]] Preparing prepareWhileLoading(TClientDataSet* rows) { return Preparing(this, rows); }

    // The editor of a row's result cell; nullptr: the column's own.
    const GridCellEditor* editorFor(const GridRecord& row) const;
    // A list editor by its name ("Editor105" ...; of two variables whose joined names
    // are one text, the first made); nullptr when none was made.
    const GridCellEditor* listEditor(const QString& name) const;
    // The list editor of an exam's variable (by the variable alone in the forms of one exam).
    const GridCellEditor* listEditor(const QVariant& productoId, const QVariant& variableId) const;
    QString listEditorName(const QVariant& productoId, const QVariant& variableId) const;

    // The record's saved rows onto the grid's rows by ProductoId and VariableId: a row
    // found takes the saved values; one not found is appended (the family's forms) or
    // dropped. Returns how many saved rows were applied.
    int mergeSaved(TClientDataSet* saved, Unmatched unmatched = Unmatched::Append);

    // The caller's check of typed results.
    void setValidation(Validation check);
    // The family's check: a result of a number variable ("N") that is no number is
    // refused (its text stays in the cell), an empty one passes, and a number is kept in
    // its standard form; the results of other types are taken as typed.
    void checkNumbers();
    // That check of one typed number: the refusal's text, or empty with ATyped put in
    // its standard form (empty stays empty).
    static QString numberRefusal(QString& ATyped);
    // Enter, in the grid or inside a cell's editor, goes to the same column of the next
    // row once the cell's own commit has run; a refused value keeps its editor and the focus.
    void moveDownOnEnter();

private:
    GridCellEditor& editorOf(const QString& type);
    QString listKey(const QVariant& productoId, const QVariant& variableId) const;

    GridView* m_grid;
    ListKey m_key;
    GridColumn* m_result = nullptr;
    Validation m_validation;
    // By type ("C", "M", "N", "D") and by list name; the grid keeps pointers to them.
    std::map<QString, std::unique_ptr<GridCellEditor>> m_editors;
};
