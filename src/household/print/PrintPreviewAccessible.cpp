/*
 * Gives screen readers a read-only, multi-line document view of a PrintPreview. Its description is
 * "Page N of M" for the page in view, and its text is that page's reading text. install()
 * registers this interface for the preview class. pageChanged() raises a description change and a
 * text update so that a reader reads both again; it does nothing when no accessibility client is
 * active.
 */
#include "PrintPreviewAccessible.h"

#include "AccessibleInterfaceFactory.h"
#include "PageReadingText.h"
#include "PlainAccessibleText.h"
#include "PrintPreview.h"

namespace {

class PrintPreviewAccessible : public PlainAccessibleText {
public:
    explicit PrintPreviewAccessible(PrintPreview* preview)
        : PlainAccessibleText(preview, QAccessible::Document) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Description) {
            const int pages = preview()->layout().pageCount();
            // An empty layout gives no description, so no page count is read for a preview with
            // nothing in it.
            return pages == 0
                       ? QString()
                       : PrintPreview::tr("Page %1 of %2").arg(preview()->pageInView()).arg(pages);
        }
        return PlainAccessibleText::text(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // The page's text, read only: no selection, the cursor at its start.
    QString plainText() const override {
        // pageInView counts from 1 while pageReadingText takes an index from 0, hence the minus
        // one.
        return pageReadingText(preview()->layout().document(), preview()->pageInView() - 1);
    }
    int caret() const override { return 0; }

private:
    const PrintPreview* preview() const { return static_cast<const PrintPreview*>(object()); }
};

} // namespace

namespace PrintPreviewAccessibility {

void install() {
    installAccessibleInterface<PrintPreview, PrintPreviewAccessible>();
}

void pageChanged(PrintPreview& preview) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent description(&preview, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    QAccessibleTextUpdateEvent text(&preview, 0, QString(), QString());
    QAccessible::updateAccessibility(&text);
}

} // namespace PrintPreviewAccessibility
