#pragma once
// A document window's own steps behind its "Documento" bar, which VoucherSteps::
// buildDocumentWindow makes (kept apart so the windows' headers stay light).
namespace VoucherSteps {

// What a document window's "Documento" bar does: edit the header, close and reopen
// while the state and the origin allow it, print a closed document; and its header's
// attachment link.
class WindowSteps {
public:
    virtual ~WindowSteps() = default;
    virtual bool isOpen() const = 0;
    virtual bool isClosed() const = 0;
    virtual bool mayChangeState() const = 0;   // the document's origin lets this user close and reopen it
    virtual void acEditarDocExecute() = 0;
    virtual void acAsentarExecute() = 0;
    virtual void acDesAsentarExecute() = 0;
    virtual void acImprimirExecute() = 0;
    virtual void imAnexoClick() = 0;           // the header's attachment link
};

} // namespace VoucherSteps
