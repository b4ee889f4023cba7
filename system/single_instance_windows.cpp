#include "single_instance.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <cstring>
#include <vector>

#include <windows.h>

#include <aclapi.h>

namespace {
// What the running window answers the question message with, so a window
// of another program that happens to return something is not taken for it.
constexpr LRESULT window_answer = 0x56595231;
// How long one window may take to answer; a hung one is passed over at once.
constexpr UINT answer_wait_ms = 500;

// A message of the guard's own name: copies with other instance names do
// not hear each other.
UINT question_message(const QString &name)
{
    return RegisterWindowMessageW(reinterpret_cast<LPCWSTR>((name + QStringLiteral(".question")).utf16()));
}

struct window_search {
    UINT message = 0;
    WPARAM question = 0;
    LPARAM asker = 0;
    HWND found = nullptr;
};

// The report travels through a small named memory block that the asker makes
// and names by its process id: the block's default security admits the
// asker's own account, and the window writes into it only when the block is
// owned by the window's own account. The block holds the report's length
// (a u32) and the report.
QString report_block_name(const QString &guard, DWORD asker)
{
    return QStringLiteral("Local\\%1.report.%2").arg(guard).arg(asker);
}
constexpr DWORD report_block_size = sizeof(quint32) + single_instance::max_report_size;

// This process's account, as a TOKEN_USER; empty when it cannot be read.
std::vector<char> this_account()
{
    std::vector<char> buffer;
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return buffer;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    buffer.resize(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        buffer.clear();
    CloseHandle(token);
    return buffer;
}

PSID sid_of(std::vector<char> &account)
{
    return account.empty() ? nullptr : reinterpret_cast<TOKEN_USER *>(account.data())->User.Sid;
}

bool owned_by_this_account(HANDLE object)
{
    std::vector<char> account = this_account();
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!sid_of(account)
        || GetSecurityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                           &descriptor)
               != ERROR_SUCCESS)
        return false;
    const bool same = owner && EqualSid(owner, sid_of(account));
    LocalFree(descriptor);
    return same;
}

// The asker's block: owned by its account, and only that account may open it.
HANDLE make_report_block(const QString &name)
{
    std::vector<char> account = this_account();
    if (!sid_of(account))
        return nullptr;
    EXPLICIT_ACCESSW access{};
    access.grfAccessPermissions = GENERIC_ALL;
    access.grfAccessMode = SET_ACCESS;
    access.grfInheritance = NO_INHERITANCE;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_USER;
    access.Trustee.ptstrName = reinterpret_cast<LPWSTR>(sid_of(account));
    PACL list = nullptr;
    if (SetEntriesInAclW(1, &access, nullptr, &list) != ERROR_SUCCESS)
        return nullptr;
    SECURITY_DESCRIPTOR descriptor;
    HANDLE block = nullptr;
    if (InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION)
        && SetSecurityDescriptorOwner(&descriptor, sid_of(account), FALSE)
        && SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE)) {
        SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
        block = CreateFileMappingW(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE, 0, report_block_size,
                                   reinterpret_cast<LPCWSTR>(name.utf16()));
        // A block of that name made by anyone else is not used.
        if (block && GetLastError() == ERROR_ALREADY_EXISTS) {
            CloseHandle(block);
            block = nullptr;
        }
    }
    LocalFree(list);
    return block;
}

// The window's side: the report into the asker's block.
void write_report(const QString &guard, DWORD asker, const QByteArray &report)
{
    const QString name = report_block_name(guard, asker);
    HANDLE block = OpenFileMappingW(FILE_MAP_WRITE | READ_CONTROL, FALSE, reinterpret_cast<LPCWSTR>(name.utf16()));
    if (!block)
        return;
    if (owned_by_this_account(block)) {
        if (void *view = MapViewOfFile(block, FILE_MAP_WRITE, 0, 0, report_block_size)) {
            const quint32 length = quint32(qMin(report.size(), single_instance::max_report_size));
            std::memcpy(static_cast<char *>(view) + sizeof length, report.constData(), length);
            std::memcpy(view, &length, sizeof length);
            UnmapViewOfFile(view);
        }
    }
    CloseHandle(block);
}

BOOL CALLBACK ask_window(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<window_search *>(data);
    if (!IsWindowVisible(window))
        return TRUE;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // Windows lets only the foreground program hand the foreground on.
    AllowSetForegroundWindow(process);
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(window, search->message, search->question, search->asker, SMTO_ABORTIFHUNG, answer_wait_ms,
                            &answer)
            != 0
        && LRESULT(answer) == window_answer) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}
} // namespace

// The running window hears a second copy through a message to its windows.
class single_instance::window_listener : public QAbstractNativeEventFilter {
public:
    window_listener(single_instance *to_tell, UINT question, QString guard)
        : owner(to_tell), message(question), guard_name(std::move(guard))
    {
    }
    bool nativeEventFilter(const QByteArray &, void *native, long *result) override
    {
        const MSG *msg = static_cast<const MSG *>(native);
        if (msg->message != message || message == 0)
            return false;
        if (instance_question(msg->wParam) == instance_question::bring_to_front)
            QMetaObject::invokeMethod(owner, &single_instance::bring_to_front_requested, Qt::QueuedConnection);
        if (instance_question(msg->wParam) == instance_question::report && owner->make_report)
            write_report(guard_name, DWORD(msg->lParam), owner->make_report());
        *result = window_answer;
        return true;
    }

private:
    single_instance *owner;
    UINT message;
    QString guard_name;
};

// Here, where the platform's members are complete.
single_instance::single_instance(instance_role role, QObject *parent) : QObject(parent), own_role(role) {}

single_instance::~single_instance()
{
    if (listener)
        QCoreApplication::instance()->removeNativeEventFilter(listener.get());
}

instance_claim single_instance::claim(QString *why)
{
    const QString name = guard_name(why);
    if (name.isEmpty())
        return instance_claim::failed;
    segment.setKey(name);
    // A named object vanishes with the last handle, a killed holder's too.
    if (segment.create(1, QSharedMemory::ReadWrite)) {
        held = true;
        if (own_role == instance_role::window && QCoreApplication::instance()) {
            listener = std::make_unique<window_listener>(this, question_message(name), name);
            QCoreApplication::instance()->installNativeEventFilter(listener.get());
        }
        return instance_claim::claimed;
    }
    if (segment.error() == QSharedMemory::AlreadyExists)
        return instance_claim::other_copy_running;
    if (why)
        *why = segment.errorString();
    return instance_claim::failed;
}

bool single_instance::is_claimed() const
{
    return held;
}

running_copy single_instance::ask_running_copy(instance_question question) const
{
    running_copy copy;
    const QString name = guard_name();
    if (name.isEmpty())
        return copy;
    window_search search{question_message(name), WPARAM(question), LPARAM(GetCurrentProcessId()), nullptr};
    if (search.message == 0)
        return copy;
    // Made before asking, by this process.
    HANDLE block = nullptr;
    void *view = nullptr;
    if (question == instance_question::report) {
        block = make_report_block(report_block_name(name, GetCurrentProcessId()));
        view = block ? MapViewOfFile(block, FILE_MAP_READ, 0, 0, report_block_size) : nullptr;
    }
    EnumWindows(ask_window, reinterpret_cast<LPARAM>(&search));
    if (view) {
        quint32 length = 0;
        std::memcpy(&length, view, sizeof length);
        if (search.found && length > 0 && length <= quint32(max_report_size))
            copy.report = QByteArray(static_cast<const char *>(view) + sizeof length, int(length));
        UnmapViewOfFile(view);
    }
    if (block)
        CloseHandle(block);
    if (!search.found)
        return copy;
    // Only a window on this desktop can answer: the same user's.
    copy.answered = true;
    copy.role = instance_role::window;
    copy.same_user = true;
    copy.brought_to_front = question == instance_question::bring_to_front;
    DWORD process = 0;
    GetWindowThreadProcessId(search.found, &process);
    copy.holder_known = true;
    copy.pid = process;
    return copy;
}

void single_instance::take_connections() {}
void single_instance::serve(int) {}
void single_instance::pause_listening(int) {}
