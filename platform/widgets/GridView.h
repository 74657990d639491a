#pragma once
// The grid of the list forms: a tree view over a dataset with designed columns,
// sorting, grouping (with group footers), a filter row opened by typing, footer
// summaries (over every row shown, or over the selected rows), bands up to three levels
// with a frozen first band, columns added at run time, captions and cells written at
// 90 degrees, per-row cell styles, merged cells, multi-row selection read in the order
// it was made, saved column layouts, and the focused row following the dataset's cursor
// both ways, and a nested level of a second dataset's rows under each row (GridDetail.h).
// Summaries, merged blocks and fitted widths are worked out once per change
// of the rows, never on each paint, so a grid of 100,000 rows paints as one of 100.
//
//   tvDatos->setDataSource(dsDatos);
//   const int fija = tvDatos->addBand(QString());            // frozen at the left
//   tvDatos->setBandFixed(fija);
//   const int valores = tvDatos->addBand("PRESUPUESTO");
//   GridColumn* rubro = tvDatos->addColumn("colRubro", "RubroId", "Rubro");
//   rubro->Band = fija;
//   GridColumn* valor = tvDatos->addColumn("colValor", "ValorPRE", "Presupuesto Inicial");
//   valor->Band = valores;
//   valor->FooterSummary = {SummaryKind::Sum, ",0.00;-,0.00"};
//   tvDatos->FooterOverSelection = true;   // sums of the selected rows when two or more are
//   tvDatos->setFooterVisible(true);
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"

#include "platform/data/DataSource.h"

#include <QHash>
#include <QPointer>
#include <QTreeView>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class DataSetModel;
class GridDetailLevel;
struct GridDetailColumn;
class ImageList;
class QLineEdit;
class QMimeData;
class TClientDataSet;
class TDataSource;
class TField;
class GridView;

namespace grid_detail {
class GridHeader;
class FilterProxy;
class TreeModel;
class FilterRow;
class FooterStrip;
class BandStrip;
class CellDelegate;
} // namespace grid_detail

enum class GridCellKind { Text, MultiLineText, Check, ImageCombo, Date, Currency, Memo };
// The in-cell editor of a column or of one cell (Default: by the column's kind).
enum class GridEditorKind { Default, Text, Number, Date, Time, List, Memo, Check };
enum class SummaryKind { None, Sum, Count, Min, Max, Average };
enum class GridSortOrder { None, Ascending, Descending };

struct GridSummary {
    SummaryKind Kind = SummaryKind::None;
    // A number format ("#,##0.00", "0 registros"); empty: the column's display format.
    QString Format;
};

// An in-cell editor: a column's own (Properties), or one kept by the form and handed
// out per row by the column's OnGetProperties.
struct GridCellEditor {
    GridEditorKind Kind = GridEditorKind::Default;
    // The editor's name, for a form that keeps several ("Editor" + a variable id).
    QString Name;
    // List editors: the values offered and their descriptions.
    ImageComboItems Items;
    ImageList* Images = nullptr;
    // Text and number editors: the text's alignment (0: left for text, right for numbers).
    Qt::Alignment Alignment = {};
    // Memo editors open as a pop-up this wide (0: the column's width) and this high.
    int PopupWidth = 0;
    int PopupHeight = 160;
    // Text editors: at most this many characters (0: the field's size).
    int MaxLength = 0;
    // Text editors: letters typed turn to capitals (or small letters) as they are typed.
    TEditCharCase CharCase = TEditCharCase::ecNormal;
    // Runs when the user leaves a changed editor, before the value is posted; setting
    // error refuses it with errorText (the editor stays open with what was typed).
    DataEditor::ValidateHandler OnValidate;
};

struct GridColumnOptions {
    bool Filtering = true;
    bool Sorting = true;
    bool Moving = true;
    bool Editing = false;
    bool Focusing = true;   // off: the focused cell never stands in this column
    // Off: the user cannot drag the column's width, and a grid filling its width
    // (ColumnAutoWidth) leaves the column as wide as it is.
    bool HorzSizing = true;
};

class GridRecord;

class GridColumn : public QObject {
    Q_OBJECT
public:
    GridColumn(GridView* view, const QString& name, const QString& fieldName, const QString& caption, int width);

    GridView* view() const { return m_view; }
    // Position among the view's columns as created (the model's column).
    int logicalIndex() const { return m_logical; }

    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    QString FieldName() const { return m_fieldName; }
    void setFieldName(const QString& f);
    int Width() const;
    void setWidth(int w);
    // Position among the view's columns as shown (hidden columns included).
    int Index() const;
    // Moves the column to visual index i; the move is saved to the layout file as a
    // user's would be, unless `remember` is false (a form arranging itself by code).
    void setIndex(int i, bool remember = true);
    bool Visible() const;
    void setVisible(bool v);
    // The caption's alignment (a horizontal flag alone is centred vertically).
    Qt::Alignment HeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The caption written at 90 degrees, reading upwards; the caption row grows to hold it.
    bool CaptionVertical = false;
    // The cells' text written at 90 degrees, centred in the cell (in the whole block of
    // merged cells when MergeCells is on).
    bool TextVertical = false;
    // The header's hint (empty: none).
    QString HeaderHint;
    // Content alignment; 0 = the field's own (numbers right). A horizontal flag alone is
    // centred vertically, so every cell of a row stands on one baseline.
    Qt::Alignment Alignment = {};
    // A number or date format for the cells ("#,##0.00", "dd/mm/yyyy").
    QString DisplayFormat;
    GridCellKind Kind = GridCellKind::Text;
    GridColumnOptions Options;
    GridSummary FooterSummary;
    GridSummary GroupSummary;
    // Also summed in each group row itself, after the group's caption ("Caption: value").
    GridSummary GroupRowSummary;
    // Image-combo cells: the value's description and image.
    ImageComboItems ImageItems;
    ImageList* Images = nullptr;
    // Check cells: the value that shows checked, and the one written when cleared. Two
    // check columns on one field make a pair ("SI"/"NO"): each writes the other's value
    // when cleared, and an empty field shows both cleared.
    QString ValueChecked = QStringLiteral("S");
    QString ValueUnchecked = QStringLiteral("N");
    // Equal neighbouring values show once.
    bool MergeCells = false;
    // Merged cells: whether two rows' values count as equal (default: equal texts).
    std::function<bool(const GridRecord& a, const GridRecord& b, GridColumn* column)> OnCompareRowValuesForCellMerging;
    // Band of a banded view (-1: none). Set it before the grid is shown or before
    // EndUpdate; later, call the view's refresh().
    int Band = -1;
    // Marks columns added at run time, so they can be removed together.
    qint64 Tag = 0;
    // The hint of a data cell (empty: none; memo and multi-line cells show their text).
    std::function<QString(const GridRecord& record, GridColumn* column)> OnGetCellHint;
    // The text a data cell shows, given the formatted one (a cell left empty by a rule
    // of the form's, a code shown with its name...).
    std::function<void(const GridRecord& record, QString& text)> OnGetDisplayText;
    // A cell drawn as formatted text (HTML) the column gives, as wide as the column and
    // its row as high as the text needs (with the view's uniform row heights off); its
    // display text (exports, hints, search) stays the plain one.
    std::function<QString(const GridRecord& record)> OnGetHtml;

    // ---- in-cell editing (Options.Editing must be on)
    // The column's editor.
    GridCellEditor Properties;
    // The editor of one row's cell: one the form keeps, or nullptr for the column's.
    std::function<const GridCellEditor*(const GridRecord& record, GridColumn* column)> OnGetProperties;
    // A value the user edited was posted (check cells post at once).
    std::function<void(GridColumn* column)> OnEditValueChanged;
    // The editor a cell of this row takes.
    const GridCellEditor& editorFor(int sourceRow) const;
    GridEditorKind editorKindFor(int sourceRow) const;

    int GroupIndex() const { return m_groupIndex; }
    // -1 ungroups; groups are ordered by their index.
    void setGroupIndex(int i);
    GridSortOrder SortOrder() const { return m_sortOrder; }
    void setSortOrder(GridSortOrder o);

private:
    friend class GridView;
    GridView* m_view;
    int m_logical;
    QString m_caption;
    QString m_fieldName;
    int m_groupIndex = -1;
    GridSortOrder m_sortOrder = GridSortOrder::None;
    // Fit: no width given (caption and first screen of values); Designed: a width given
    // by the form, widened to its caption and first values; Own: the user's, kept as is.
    enum class WidthKind { Fit, Designed, Own };
    WidthKind m_widthKind = WidthKind::Fit;
    int m_designedWidth = 0;
    int m_pendingWidth = 0;
    bool m_pendingHidden = false;
};

struct GridBand {
    QString Caption;
    // A band under another one (-1: a top band).
    int ParentBand = -1;
    qint64 Tag = 0;
    bool Visible = true;
    // Frozen at the left: its columns stay in place while the others scroll sideways.
    bool Fixed = false;
};

// A row as a style callback sees it.
class GridRecord {
public:
    GridRecord(const GridView* view, int sourceRow) : m_view(view), m_row(sourceRow) {}
    // The typed value of a field of the row (invalid when null or unknown).
    QVariant Values(const QString& fieldName) const;
    QString DisplayText(const QString& fieldName) const;
    int RecNo() const;
    int sourceRow() const { return m_row; }

private:
    const GridView* m_view;
    int m_row;
};

class GridView : public QTreeView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr, const QString& name = {});
    ~GridView() override;

    // ---- data
    void setDataSource(TDataSource* source);
    TDataSource* DataSource() const { return m_source; }
    TClientDataSet* DataSet() const;

    // ---- columns
    // A width of 0 or less fits the column to its caption and the first screen of values
    // (at most 400 pixels); a width given is the least it takes, widened to show its
    // caption and first values whole. Widths are fitted when the columns or new rows
    // come (a new data set, not a filter or an order), never on painting; a width the
    // user drags, or a saved layout gives, is kept as it is.
    GridColumn* addColumn(const QString& name, const QString& fieldName, const QString& caption, int width = 0);
    // Removes the columns (and bands) carrying this tag; returns how many columns went.
    int removeColumnsByTag(qint64 tag);
    // Many columns added at once: the view takes them in one step at EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    // Fits the columns without a width of the user's to their caption and the values of
    // the first screen of rows, now.
    void fitColumns();
    // The width a column's caption needs in the header.
    int captionWidthNeeded(const GridColumn* column) const;
    // The widest a column grows to show its values.
    static constexpr int kMaxFittedWidth = 400;
    // Columns fill the grid's width: the shown columns share it in the proportion of the
    // widths they would take (fitted, designed or the user's), with no horizontal scroll
    // bar. A column the user drags keeps its new width and the others share the rest;
    // a column without Options.HorzSizing keeps its width.
    void setColumnAutoWidth(bool on);
    bool ColumnAutoWidth() const { return m_columnAutoWidth; }
    // The least a column is narrowed to while filling the width.
    static constexpr int kMinAutoWidth = 20;
    int ColumnCount() const { return int(m_columns.size()); }
    // Columns the view shows (those added inside BeginUpdate come at EndUpdate).
    int modelColumnCount() const { return ColumnCount() - m_pendingColumns; }
    GridColumn* Columns(int i) const { return m_columns.at(size_t(i)); }
    // Case-insensitive component name; nullptr when missing.
    GridColumn* columnByName(const QString& name) const;
    GridColumn* columnByField(const QString& fieldName) const;
    // Columns in the order shown, visible ones only.
    std::vector<GridColumn*> visibleColumns() const;
    // One column for every field of the dataset (a view designed without columns).
    void createColumnsFromFields();

    // ---- bands (banded views)
    // Bands nest up to three levels: a band asked under a third-level band stands beside
    // it, under the same parent.
    int addBand(const QString& caption, int parentBand = -1, qint64 tag = 0);
    // Inserts a band at a position; the bands after it and their columns move up one.
    int insertBand(int position, const QString& caption, int parentBand = -1, qint64 tag = 0);
    const std::vector<GridBand>& Bands() const { return m_bands; }
    void setBandVisible(int band, bool visible);
    // A band's caption set again (a caption that depends on the rows shown).
    void setBandCaption(int band, const QString& caption);
    // Freezes a top band at the left: its columns (and its sub-bands') come first and stay
    // in place while the other columns scroll sideways under them.
    void setBandFixed(int band, bool fixed = true);
    bool isFixedColumn(const GridColumn* column) const;
    // The band or one above it is frozen.
    bool isFixedBand(int band) const;
    // Width of the frozen columns shown (0 without a frozen band).
    int fixedWidth() const;
    void setBandHeadersVisible(bool v);
    bool BandHeadersVisible() const { return m_bandHeaders; }
    // Height of each level of band captions (22 pixels unless set).
    void setBandHeaderHeight(int h);
    int BandHeaderHeight() const { return m_bandHeaderHeight; }
    // Levels of band captions shown above the column captions (0 without bands).
    int bandLevels() const;
    int bandLevel(int band) const;

    // ---- geometry, in the coordinates of the header, the rows' viewport and the footer
    // Where a column starts in the viewport (frozen columns do not scroll).
    int columnViewportX(const GridColumn* column) const;
    // The caption's rectangle in the header (empty when hidden).
    QRect captionRect(const GridColumn* column) const;
    // A band caption's rectangle in the header (empty when it shows no column).
    QRect bandRect(int band) const;
    // A footer cell's rectangle in the footer strip (empty when hidden).
    QRect footerRect(const GridColumn* column) const;
    QWidget* footerStrip() const;

    // ---- standard options (as the base form sets every view up)
    void applyStandardOptions();
    QString NoDataText = QStringLiteral("<No hay datos para mostrar>");
    int CellHeightExtra = 4;
    // Every data row this many pixels high (0: by the font, plus CellHeightExtra).
    int RowHeight = 0;
    // The caption row's height; 0 is automatic: as high as the captions need (one line,
    // or as many as a wrapping caption takes in its column's width).
    void setHeaderHeight(int h);
    int HeaderHeight() const { return m_headerHeight; }
    // Captions wrap at word boundaries within their column's width instead of being cut.
    void setHeaderWordWrap(bool wrap);
    bool HeaderWordWrap() const { return m_headerWordWrap; }

    // ---- footer
    void setFooterVisible(bool v);
    bool FooterVisible() const { return m_footerVisible; }
    // The summary value of a column over the rows shown (invalid when none), and its text.
    // With FooterOverSelection, over the selected rows while two or more are selected.
    // Money columns add up exactly (as Currency) and show in their format.
    QVariant footerValue(const GridColumn* column) const;
    QString footerText(const GridColumn* column) const;
    bool FooterOverSelection = false;

    // Re-reads the rows after summaries, styles, kinds or bands were changed by code.
    void refresh();

    // ---- grouping
    // Group rows start expanded.
    bool isGrouped() const;
    // Height of group rows in pixels (0: as data rows).
    void setGroupRowHeight(int height);
    int GroupRowHeight() const { return m_groupRowHeight; }
    std::vector<GridColumn*> groupColumns() const;
    // The text of a group row: "Caption : value" unless the handler changes it. The
    // record is the group's first row.
    std::function<void(GridColumn* column, const GridRecord& record, QString& text)> OnGetGroupText;
    // Group rows end with the number of rows under them, " (n)".
    bool GroupRowShowsCount = false;
    // A footer under every group, also when no column sums its group (an empty row that
    // ends the group); with group summaries a group always has its footer.
    bool GroupFootersAlways = false;
    // The look of group rows (an invalid colour: the grid's own; no font: bold).
    CellStyle GroupRowStyle;
    // The text of a group footer cell (the summary's text unless the handler changes it).
    std::function<void(GridColumn* column, const GridRecord& record, QString& text)> OnGetGroupFooterText;

    // ---- filter row
    // What is typed into the filter row filters when Enter is pressed there, not as it
    // is typed (an emptied cell still shows every row at once).
    bool FilterOnEnter = false;
    void showFilterRow(GridColumn* focusColumn = nullptr);
    void hideFilterRow();
    bool isFilterRowVisible() const;
    // The focus is in the filter row (the focused row is the filter row).
    bool isFilterRowFocused() const;
    QLineEdit* filterEditor(const GridColumn* column) const;
    void setFilterText(GridColumn* column, const QString& text);
    QString filterText(const GridColumn* column) const;
    void clearFilter();
    // Empties every filter cell and closes the filter row (a list that filters on the server).
    void clearAndHideFilterRow();

    // ---- rows
    // Rows shown (data rows, not group rows).
    int recordCount() const;
    bool isFocusedRowDataRow() const;
    bool isFocusedRowGroupRow() const;
    bool hasFocusedRow() const;
    // The focused row's source row in the dataset model (-1 when none or a group row).
    int focusedSourceRow() const;
    // Focuses the row showing this RecNo; false when it is not shown.
    bool focusRecNo(int recNo);
    // The same, the focused cell standing in AColumn (the first column when it is null
    // or not one of this view's).
    bool focusRecNo(int recNo, const GridColumn* AColumn);
    // The column of the focused cell (nullptr when no cell is focused).
    GridColumn* focusedColumn() const;

    // ---- selection (the order the user selected rows in is kept: a row clicked with
    // Ctrl comes after the ones before it; a range taken with Shift runs from where it
    // was started towards where it ends)
    void setMultiSelect(bool on);
    bool MultiSelect() const { return m_multiSelect; }
    int selectedRecordCount() const;
    std::vector<int> selectedRecNos() const;
    // The same records in the order the user selected them.
    std::vector<int> selectedRecNosInSelectionOrder() const;
    // Records that pass the filter row, in the order shown.
    std::vector<int> filteredRecNos() const;
    // Rebuilds `target` with the dataset's fields and one record per selected row, in
    // the order shown.
    void copySelectedTo(TClientDataSet* target) const;
    void selectAllRecords();

    // ---- styles and events
    std::function<CellStyle*(const GridRecord& record, GridColumn* column)> OnGetContentStyle;
    // Runs before the grid's own key handling; setting accepted (key->accept()) stops it.
    std::function<void(QKeyEvent* key)> OnKeyPress;
    std::function<void()> OnDblClick;
    // A data cell was double-clicked (after OnDblClick).
    std::function<void(GridColumn* column)> OnCellDblClick;
    // The column of the last double click on a data cell (nullptr before any).
    GridColumn* DblClickedColumn() const { return m_dblClickedColumn; }
    std::function<void()> OnFocusedRecordChanged;
    // The mouse cursor over a data cell (Qt::ArrowCursor when not set).
    std::function<Qt::CursorShape(const GridRecord& record, GridColumn* column)> OnGetCellCursor;
    // Whether a cell of the focused row may be edited (the dataset is on that row).
    std::function<void(GridColumn* column, bool& allow)> OnEditing;
    // A cell takes its editor: Options.Editing on, a writable field, a data row and
    // OnEditing allowing it.
    bool canEdit(const QModelIndex& index) const;
    // Opens the focused cell's editor (false when the cell cannot be edited).
    bool editFocusedCell();
    // The editor open in the grid, or nullptr.
    QWidget* activeEditor() const;
    // Posts the value of a cell editor left open (a save pressed while typing) and closes
    // it; false, the editor staying open with what was typed, when the value is refused.
    bool postEditor();
    // Toggles a check cell and posts it; false when refused.
    bool toggleCheck(int sourceRow, GridColumn* column);
    // Writes a cell's value through the dataset and posts it (the dataset's rules apply);
    // on a refusal the message is shown and false returned.
    bool postCellValue(int sourceRow, GridColumn* column, const QVariant& value);

    // ---- column layout file ("colName=index,width" lines)
    // Applies the file when it exists, then saves it whenever the user moves a column.
    void setLayoutFile(const QString& fileName);
    QString layoutFile() const { return m_layoutFile; }
    // Applies a layout; any malformed line stops silently (what was applied stays).
    void loadLayout(const QString& fileName);
    // Writes every column's line; the folder is created when missing. Errors are ignored.
    bool saveLayout(const QString& fileName) const;

    // ---- export
    // Writes the view to an XLSX file: visible columns in order, captions, all rows with
    // groups expanded, typed cells, footer summaries. Throws FileError on failure.
    void exportToXlsx(const QString& fileName) const;

    // A merged cell that shows empty because it equals the one above.
    bool isCellMergedWithAbove(const QModelIndex& index) const;

    // ---- nested level (GridDetail.h): under each row, the rows of a second dataset
    // The grid's one nested level, made on the first call (later calls return it).
    GridDetailLevel* addDetailLevel(const QString& name);
    GridDetailLevel* detailLevel() const { return m_detail; }
    // A row's nested level is open (false when the row is not shown or has no rows there).
    bool isDetailExpanded(int sourceRow) const;
    // Opens or closes a row's nested level; it stays so while the row keeps its key values.
    void setDetailExpanded(int sourceRow, bool expanded);
    bool isFocusedRowDetailRow() const;
    // The focused row of the nested level, as a row of the level's model (-1 when none).
    int focusedDetailRow() const;
    // A row of the nested level, by its row in the level's model (invalid when not shown).
    QModelIndex indexOfDetailRow(int detailRow) const;
    // A cell of the nested level in the viewport: in one of its rows, or in its captions'
    // row (the first row under the master row); empty for any other row or a hidden column.
    QRect detailCellRect(const QModelIndex& row, const GridDetailColumn* column) const;

    // ---- drag and drop
    // Rows dragged out carry these key fields of the dataset (empty: no dragging).
    void setDragKeyFields(const QString& fieldNames);
    QString DragKeyFields() const { return m_dragKeys; }
    // What a drag of the selected rows (or the focused one) carries; nullptr when none.
    QMimeData* dragMimeData() const;

    // ---- internals shared with the helper classes
    GridColumn* columnAt(int logical) const { return logical >= 0 && logical < ColumnCount() ? m_columns[size_t(logical)] : nullptr; }
    // Index of a source row and column (invalid when not shown).
    QModelIndex indexOf(int sourceRow, const GridColumn* column) const;
    DataSetModel* sourceModel() const { return m_model; }
    grid_detail::TreeModel* treeModel() const { return m_tree; }
    QVariant cellValue(int sourceRow, const GridColumn* column) const;
    // The cell as an amount, exactly for a money field (its variant holds a double).
    Currency cellCurrency(int sourceRow, const GridColumn* column) const;
    QString cellText(int sourceRow, const GridColumn* column) const;
    QString formatSummary(const GridColumn* column, SummaryKind kind, const QString& format, const QVariant& v) const;
    QVariant summarize(const GridColumn* column, SummaryKind kind, const std::vector<int>& sourceRows) const;
    // A group footer's value and text (node: the footer row's node), kept until the rows change.
    QVariant groupFooterValue(int node, const GridColumn* column) const;
    QString groupFooterText(int node, const GridColumn* column) const;
    // A group row's text (node: the group row's node): its caption, then the summaries of
    // the columns that sum their group in the row itself, in the columns' order on screen.
    QString groupRowText(int node) const;
    // The format a column's cells show: its own, else its field's, else "#,##0.00" for money.
    QString cellFormat(const GridColumn* column) const;
    // The cells' alignment: the column's, else its field's; centred on the row's height.
    Qt::Alignment cellAlignment(const GridColumn* column) const;
    int sectionX(int logical) const;
    // The merged block a data cell belongs to: its first and last row among its siblings.
    std::pair<int, int> mergeBlock(const QModelIndex& index) const;

    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void columnMoved();
    void focusedRecordChanged();
    // A filter cell's text changed (typed, set or cleared).
    void filterChanged();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // The focused cell never stands in a column whose Options.Focusing is off: moved
    // there by a key, a click or code, it goes to the nearest column that takes it.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void startDrag(Qt::DropActions supportedActions) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // The nearest shown column that takes the focus from visual position `visual`
    // (itself included) in direction `step` (+1, -1); -1 when there is none.
    int focusableColumnFrom(int visual, int step) const;
    void scrollContentsBy(int dx, int dy) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct FooterCache;
    struct SelectionTracker;
    struct MergeCache;
    // The nested level's captions or one of its rows, across the row.
    void drawDetailRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // Where the nested level's columns start for a row at this level.
    int detailLeft(int level) const;
    // Groups open, master rows open as they were left (their nested levels).
    void expandAfterRebuild();
    void detailExpandedChanged(const QModelIndex& index, bool expanded);
    // The frozen cells of a row, painted again over the columns that scrolled under them.
    void drawFixedCells(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The row's bottom line, broken where a merged block goes on below.
    void drawRowLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // Frozen columns first, in their order; false when nothing had to move.
    bool arrangeFixedColumns();
    bool fixedOrderBroken() const;
    // The tree (and the indentation of rows under groups) in the first column shown.
    void updateTreeColumn();
    // Summaries and merged blocks are worked out again at the next paint.
    void rowsChanged();
    // One row height for every row, or each row measured while groups have their own.
    void updateUniformRowHeights();
    void trackSelection(const QItemSelection& selected, const QItemSelection& deselected);
    void shiftSelection(int sourceRow, bool came);
    void clearSelectionTracking();
    // Money, numbers or other values in a column's field.
    enum class ValueKind { Other, Number, Money };
    ValueKind valueKind(const GridColumn* column) const;
    struct Summary;
    Summary summary(const GridColumn* column, SummaryKind kind, const std::vector<int>& sourceRows) const;
    QString formatSummaryValue(const GridColumn* column, SummaryKind kind, const QString& format, const Summary& s) const;
    Summary footerSummary(const GridColumn* column) const;
    Summary groupFooterSummary(int node, const GridColumn* column) const;
    bool rowsMerge(int sourceRowA, int sourceRowB, const GridColumn* column) const;
    friend class GridColumn;
    friend class GridDetailLevel;
    friend class grid_detail::GridHeader;
    friend class grid_detail::CellDelegate;
    void columnsChanged();
    QString formattedCellText(int sourceRow, const GridColumn* column) const;
    void headerClicked(int logical);
    void reportEditError(const QString& message);
    void flushPendingColumns();
    void fitColumnsIfDue();
    // With ColumnAutoWidth, the shown columns made to fill the viewport's width; a column
    // given (a logical index) keeps its width.
    void stretchColumns(int keepLogical = -1);
    int firstScreenRows() const;
    void relayoutBands();
    void rebuild();
    // Rows first..last of the dataset's model came (or went).
    void rowCameOrWent(int first, int last, bool came);
    void afterRebuild();
    void syncFromCursor();
    void layoutStrips();
    void onSectionMoved();
    int fieldColumn(const GridColumn* column) const;
    // Every column (hidden ones too) in the order shown.
    std::vector<GridColumn*> visibleOrderAll() const;

    QPointer<TDataSource> m_source;
    DataSetModel* m_model = nullptr;
    grid_detail::FilterProxy* m_filter = nullptr;
    grid_detail::TreeModel* m_tree = nullptr;
    grid_detail::CellDelegate* m_delegate = nullptr;
    grid_detail::FilterRow* m_filterRow = nullptr;
    grid_detail::FooterStrip* m_footer = nullptr;
    grid_detail::BandStrip* m_bandStrip = nullptr;
    std::vector<GridColumn*> m_columns;
    std::vector<GridBand> m_bands;
    mutable QHash<const GridColumn*, int> m_fieldColumns;
    QString m_layoutFile;
    int m_headerHeight = 25;
    bool m_headerWordWrap = false;
    int m_bandHeaderHeight = 22;
    int m_groupRowHeight = 0;
    bool m_rowsMeasuredForGroups = false;   // one row height given up for the group rows' own
    bool m_footerVisible = false;
    bool m_multiSelect = false;
    bool m_syncing = false;
    bool m_loadingLayout = false;
    bool m_inGeometry = false;
    bool m_bandHeaders = true;
    bool m_editRefused = false;
    bool m_inCommit = false;
    bool m_fitting = false;
    bool m_fitDue = true;
    bool m_columnAutoWidth = false;
    bool m_stretching = false;
    int m_updating = 0;
    int m_pendingColumns = 0;
    Qt::KeyboardModifiers m_clickModifiers;
    GridColumn* m_dblClickedColumn = nullptr;
    std::unique_ptr<SelectionTracker> m_selection;
    std::unique_ptr<FooterCache> m_footers;
    std::unique_ptr<MergeCache> m_merges;
    QString m_dragKeys;
    QString m_lastEditError;
    GridDetailLevel* m_detail = nullptr;
    // The focus stands in the nested level (kept over a rebuild of the rows).
    bool m_detailFocused = false;
};
