#pragma once
// Lexer, syntax tree and parser of the Pascal-style script language.
#include "platform/script/ScriptValue.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace script {

enum class Tok {
    End, Ident, Int, Real, Str,
    Plus, Minus, Star, Slash, Eq, Ne, Lt, Gt, Le, Ge, Assign,
    LParen, RParen, LBracket, RBracket, Comma, Semi, Colon, Dot, DotDot, Caret, At,
    KwAnd, KwArray, KwBegin, KwCase, KwConst, KwConstructor, KwDiv, KwDo, KwDownto, KwElse, KwEnd,
    KwExcept, KwFinally, KwFor, KwFunction, KwIf, KwIn, KwIs, KwMod, KwNil, KwNot, KwOf, KwOn,
    KwOr, KwOut, KwProcedure, KwProgram, KwRaise, KwRepeat, KwShl, KwShr, KwThen, KwTo, KwTry,
    KwType, KwUntil, KwUses, KwVar, KwWhile, KwWith, KwXor,
    KwClass, KwRecord, KwGoto, KwLabel
};

struct Token {
    Tok kind = Tok::End;
    QString text;
    int64_t intValue = 0;
    double realValue = 0;
    int line = 0;
    int col = 0;
};

// The reserved words the lexer knows, in lower case.
QStringList keywordNames();

// Splits a text into tokens; raises ScriptError at the first bad character.
std::vector<Token> tokenize(const QString& text);
QString tokenDescription(const Token& t);

enum class NodeKind {
    // expressions
    Literal, Ident, Member, Index, Call, Unary, Binary, SetLiteral, Range, Nil,
    // statements
    Compound, Assign, CallStatement, If, Case, CaseBranch, For, While, Repeat,
    TryExcept, TryFinally, ExceptHandler, Raise, Exit, Break, Continue, With, Empty
};

enum class UnaryOp { Neg, Plus, Not };
enum class ExtraOp { In = 100, Is = 101 };

struct Routine;
class ScriptClass;
struct HostRoutine;

// How an identifier was resolved by the compiler.
enum class Binding { None, Local, ScriptRoutine, HostVariable, HostConstant, HostRoutine, HostClass, WithOnly, Constant };

struct Node {
    NodeKind kind;
    int line = 0;
    int col = 0;
    QString name;          // identifier, member name
    Value value;           // literal
    int op = 0;            // BinaryOp / UnaryOp / ExtraOp; For: 1 = downto
    std::vector<std::unique_ptr<Node>> kids;

    // Filled by the resolver.
    Binding binding = Binding::None;
    int up = 0;            // frames to climb for a local
    int slot = 0;
    int withDepth = 0;     // with-statements around the identifier in its routine
    QString slotType;      // declared type of the target (assignment coercion)
    Routine* routine = nullptr;
    std::shared_ptr<Value> hostSlot;
    std::shared_ptr<const HostRoutine> hostRoutine;
    const ScriptClass* cls = nullptr;

    Node(NodeKind k, int l, int c) : kind(k), line(l), col(c) {}
    Node* kid(size_t i) const { return kids[i].get(); }
};
using NodePtr = std::unique_ptr<Node>;

enum class ParamMode { Value, Var, Const, Out };

struct ParamDecl {
    QString name;
    QString type;
    ParamMode mode = ParamMode::Value;
    bool hasDefault = false;
    Value defaultValue;
    NodePtr defaultExpr;   // script routines: folded by the resolver
    int line = 0;
    int col = 0;
};

// A declaration of a routine: "function F(A: Integer; var B: String = 'x'): Currency".
struct RoutineDecl {
    QString name;
    bool isFunction = false;
    bool isConstructor = false;
    QString resultType;
    std::vector<ParamDecl> params;

    int minArgs() const;
    int maxArgs() const { return int(params.size()); }
};

struct VarDecl {
    QString name;
    QString type;          // for arrays: element type
    std::vector<std::pair<NodePtr, NodePtr>> bounds; // array[a..b, c..d]
    bool dynamicArray = false;
    NodePtr init;
    int line = 0;
    int col = 0;
    int typeLine = 0;
    int typeCol = 0;
};

struct ConstDecl {
    QString name;
    QString type;
    NodePtr expr;
    int line = 0;
    int col = 0;
};

struct Routine {
    RoutineDecl decl;
    int line = 0;
    int col = 0;
    std::vector<VarDecl> vars;
    std::vector<ConstDecl> consts;
    std::vector<std::unique_ptr<Routine>> nested;
    NodePtr body;            // null for the program without a main block
    bool forward = false;
    Routine* parent = nullptr;

    // Filled by the resolver.
    int level = 0;
    int frameSize = 0;       // slot 0 is Result for functions
    std::vector<QString> slotTypes;
    std::vector<Value> slotInit;  // initial values (typed defaults, arrays)
    Routine* implementation = nullptr; // forward declaration -> body
};

struct Program {
    Routine main;            // level 0: globals and the main block
    bool hasMainBlock = false;
};

// Parses a whole script; raises ScriptError with the position of the first error.
std::unique_ptr<Program> parseProgram(const QString& text);
// Parses one expression, nothing else (expression-only mode).
NodePtr parseExpression(const QString& text);
// Parses a host declaration: "function X(A: Integer; B: String = ''): Currency;".
RoutineDecl parseDeclaration(const QString& text);

} // namespace script
