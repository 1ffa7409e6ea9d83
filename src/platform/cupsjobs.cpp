/*
 * Hands a finished PDF to a CUPS print queue, with libcups opened only when the first job is sent.
 * submitPdfToCups checks that the queue exists and accepts jobs, creates a job, and streams the
 * PDF as its one document. It then asks the server for the job's state, so that a job the server
 * dropped at once still counts as refused. Every failure is logged and answered with
 * PrintStatus::Refused. The resolved functions live in one CupsLibrary shared by all calls, and
 * the handles CUPS returns are freed through unique_ptr deleters that call back into it.
 */
#include "platform/cupsjobs.h"
#include "platform/lazylibrary.h"
#include "platform/log.h"

#include <cstring>
#include <cups/cups.h>
#include <memory>

namespace {
// The functions of libcups used here, opened at the first print job (lazylibrary.h).
// clang-format off
#define CUPS_FUNCTIONS(X) \
    X(cupsCancelDestJob) \
    X(cupsCopyDestInfo) \
    X(cupsCreateDestJob) \
    X(cupsDoRequest) \
    X(cupsFinishDestDocument) \
    X(cupsFreeDestInfo) \
    X(cupsFreeDests) \
    X(cupsGetNamedDest) \
    X(cupsGetOption) \
    X(cupsLastError) \
    X(cupsLastErrorString) \
    X(cupsStartDestDocument) \
    X(cupsUser) \
    X(cupsWriteRequestData) \
    X(httpAssembleURIf) \
    X(ippAddInteger) \
    X(ippAddString) \
    X(ippDelete) \
    X(ippFindAttribute) \
    X(ippGetInteger) \
    X(ippGetStatusCode) \
    X(ippNewRequest)
// clang-format on
struct CupsLibrary {
// Each member is a pointer with the exact type of the libcups function of the same name, and stays
// null until resolved.
#define CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    CUPS_FUNCTIONS(CUPS_MEMBER)
#undef CUPS_MEMBER
    bool ok = false;
};

// Resolved once, on the first call, by the function-local static, which C++ initialises once even
// across threads. ok stays true only if the library opened and every listed function was found:
// each resolve is ANDed into ok, and every resolve still runs after one has failed. Callers check
// ok before calling any member.
const CupsLibrary& cups() {
    static const CupsLibrary library = [] {
        CupsLibrary l;
        void* handle = openLibrary("libcups.so.2");
        l.ok = handle != nullptr;
#define CUPS_RESOLVE(name) l.ok = resolve(handle, l.name, #name) && l.ok;
        CUPS_FUNCTIONS(CUPS_RESOLVE)
#undef CUPS_RESOLVE
        return l;
    }();
    return library;
}

// The deleters go through cups(), and are only reached for handles created after ok was checked.
struct FreeDest {
    void operator()(cups_dest_t* dest) const { cups().cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    void operator()(cups_dinfo_t* info) const { cups().cupsFreeDestInfo(info); }
};
struct FreeIpp {
    void operator()(ipp_t* ipp) const { cups().ippDelete(ipp); }
};

// Every status above IPP_STATUS_OK_CONFLICTING counts as a failure, so plain OK and the OK answers
// that ignored or conflicted with attributes pass.
bool failed(ipp_status_t status) {
    return status > IPP_STATUS_OK_CONFLICTING;
}

// printer-is-accepting-jobs as CUPS lists it with the queue; a queue that doesn't say accepts.
bool acceptsJobs(const cups_dest_t& dest) {
    // Only the exact string "false" refuses; a missing option or any other value counts as
    // accepting.
    const char* value = cups().cupsGetOption("printer-is-accepting-jobs", dest.num_options, dest.options);
    return !value || std::strcmp(value, "false") != 0;
}

// The job's state right after it was handed over; 0 when the server doesn't say.
int jobState(const char* queue, int jobId) {
    char uri[HTTP_MAX_URI];
    cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                            "/printers/%s", queue);
    // A Get-Job-Attributes request that asks only for job-state; cupsDoRequest takes over and
    // frees the request, and FreeIpp frees the response.
    ipp_t* request = cups().ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        cups().cupsUser());
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                        "job-state");
    const std::unique_ptr<ipp_t, FreeIpp> response(cups().cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    // No answer, an IPP error or a missing attribute all give 0. That value matches none of the
    // states the caller rejects, so the job then counts as queued.
    if (!response || failed(cups().ippGetStatusCode(response.get()))) return 0;
    ipp_attribute_t* state = cups().ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    return state ? cups().ippGetInteger(state, 0) : 0;
}
} // namespace

PrintStatus submitPdfToCups(const QString& queue, const QByteArray& pdf, const QString& title) {
    if (!cups().ok) {
        qCWarning(lcCups) << "the print system's library is missing: the queue" << queue
                          << "can't be reached";
        return PrintStatus::Refused;
    }
    // A queue is "name" or "name/instance": "office/duplex" gives name "office" and instance
    // "duplex". Without "/" the instance is empty and passed as nullptr, which selects the default
    // instance.
    const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = queue.section(QLatin1Char('/'), 1).toLocal8Bit();
    const std::unique_ptr<cups_dest_t, FreeDest> dest(cups().cupsGetNamedDest(
        CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData()));
    if (!dest) {
        qCWarning(lcCups) << "the queue" << queue << "can't be reached:" << cups().cupsLastErrorString();
        return PrintStatus::Refused;
    }
    if (!acceptsJobs(*dest)) {
        qCWarning(lcCups) << "the queue" << queue << "is not accepting jobs";
        return PrintStatus::Refused;
    }
    const std::unique_ptr<cups_dinfo_t, FreeDestInfo> info(
        cups().cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    if (!info) {
        qCWarning(lcCups) << "the queue" << queue << "can't be reached:" << cups().cupsLastErrorString();
        return PrintStatus::Refused;
    }
    const QByteArray jobTitle = title.toUtf8();
    int jobId = 0;
    // Creates a job with no options. A job id of 0 or less is taken as a refusal even when the
    // status is OK.
    const ipp_status_t created = cups().cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest.get(), info.get(), &jobId,
                                                          jobTitle.constData(), 0, nullptr);
    if (failed(created) || jobId <= 0) {
        qCWarning(lcCups) << "the queue" << queue << "refused the job:" << cups().cupsLastErrorString();
        return PrintStatus::Refused;
    }
    // Only HTTP_STATUS_CONTINUE means the server waits for document data. The final 1 marks this
    // as the job's last document, so the job closes once it is finished.
    const bool started =
        cups().cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get(), jobId, jobTitle.constData(),
                                     CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
    const bool sent = started && cups().cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(),
                                                             size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    // Once started, the answer is read even after a failed write, for the connection to go on.
    const ipp_status_t finished =
        started ? cups().cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get())
                : cups().cupsLastError();
    // On any failure the created job is cancelled, so no empty or partial job stays in the queue.
    if (!sent || failed(finished)) {
        qCWarning(lcCups) << "the queue" << queue << "did not take job" << jobId << ":"
                          << cups().cupsLastErrorString();
        cups().cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), jobId);
        return PrintStatus::Refused;
    }
    // dest->name is the queue name without the instance, as CUPS holds it, which is the form the
    // /printers/ URI takes.
    const int state = jobState(dest->name, jobId);
    // Only an aborted or cancelled job is refused; pending, held, processing, completed or an
    // unknown 0 all count as printed.
    if (state == IPP_JSTATE_ABORTED || state == IPP_JSTATE_CANCELED) {
        qCWarning(lcCups) << "the queue" << queue << "dropped job" << jobId << "( state" << state << ")";
        return PrintStatus::Refused;
    }
    qCInfo(lcCups) << "job" << jobId << "queued on" << queue << "( state" << state << ")";
    return PrintStatus::Printed;
}
