// The check-box list: a one-column report ListView with LVS_EX_CHECKBOXES, so another
// process (the UI driver) can read the items and their ticks with ListView messages.
#include "platform/win32/ui_peers.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32_ui {
namespace {

constexpr UINT kUnticked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kTicked = INDEXTOSTATEIMAGEMASK(2);

// Without it the list redraws and resizes its scroll bars for every item it gains, a
// round trip to the window system each: over 100 ms for 500 items under Wine.
class RedrawPause {
 public:
  explicit RedrawPause(HWND window) : window_(window) { SendMessageW(window_, WM_SETREDRAW, FALSE, 0); }
  ~RedrawPause() {
    SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(window_, nullptr, TRUE);
  }
  RedrawPause(const RedrawPause&) = delete;
  RedrawPause& operator=(const RedrawPause&) = delete;

 private:
  HWND window_;
};

class CheckListPeer : public ControlPeerBase {
 public:
  CheckListPeer(CheckList& list, HWND parent)
      : ControlPeerBase(list, parent, WC_LISTVIEWW,
                        WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                        WS_EX_CLIENTEDGE),
        list_(list) {
    ListView_SetExtendedListViewStyle(Handle(), LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = VisibleWidth();
    ListView_InsertColumn(Handle(), 0, &column);
  }

  bool OnNotify(const NMHDR& header, LRESULT& result) override {
    if (header.code != LVN_ITEMCHANGED || Applying()) return false;
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    result = 0;
    if (change.iItem < 0 || change.iItem >= list_.Count() || !(change.uChanged & LVIF_STATE)) return true;
    if ((change.uNewState ^ change.uOldState) & LVIS_STATEIMAGEMASK)
      list_.SetTicked(change.iItem, (change.uNewState & LVIS_STATEIMAGEMASK) == kTicked);
    if ((change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED))
      list_.SetCurrentIndex(change.iItem);
    // A handler may have set the tick back: show what the model holds.
    RefreshTicks();
    return true;
  }

 protected:
  void RefreshOwn(int aspect) override {
    if (aspect == kAspectItems) RebuildItems();
    if (aspect == kAspectChecked) RefreshTicks();
    if (aspect == kAspectValue) RefreshCurrent();
  }

 private:
  void RebuildItems() {
    ApplyingScope applying(*this);
    const RedrawPause pause(Handle());
    ListView_DeleteAllItems(Handle());
    for (int index = 0; index < list_.Count(); ++index) {
      std::wstring text = ToWide(list_.ItemText(index));
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = index;
      item.pszText = text.data();
      ListView_InsertItem(Handle(), &item);
    }
    // Wide enough for the longest text, so no item is cut short; the list scrolls sideways.
    ListView_SetColumnWidth(Handle(), 0, LVSCW_AUTOSIZE);
    if (ListView_GetColumnWidth(Handle(), 0) < VisibleWidth()) ListView_SetColumnWidth(Handle(), 0, VisibleWidth());
    RefreshTicks();
    RefreshCurrent();
  }

  int VisibleWidth() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    return client.right - GetSystemMetrics(SM_CXVSCROLL);
  }

  void RefreshTicks() {
    ApplyingScope applying(*this);
    for (int index = 0; index < list_.Count(); ++index)
      ListView_SetItemState(Handle(), index, list_.IsTicked(index) ? kTicked : kUnticked, LVIS_STATEIMAGEMASK);
  }

  void RefreshCurrent() {
    ApplyingScope applying(*this);
    ListView_SetItemState(Handle(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (list_.CurrentIndex() >= 0)
      ListView_SetItemState(Handle(), list_.CurrentIndex(), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }

  CheckList& list_;
};

}  // namespace

std::unique_ptr<native::ControlPeer> CreateCheckListPeer(CheckList& list, HWND parent) {
  return MakePeer<CheckListPeer>(list, parent);
}

}  // namespace qlx::platform::win32_ui
