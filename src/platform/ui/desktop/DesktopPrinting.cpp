/*
 * Lists the printers GTK knows and sends a finished PDF to one of them as a GTK print job. Nothing
 * is cached: Enumerate asks again for each request and gathers the names, the default and, if one
 * is wanted by name, the printer itself in a Found. SendPdfToPrinter turns the DEVMODE into GTK
 * settings and a page setup, sends the file and runs the main loop until JobFinished fills in a
 * Sent on its stack.
 */
#include "platform/ui/desktop/DesktopPrinting.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <string>

namespace kv::ui {

namespace {

bool HaveDesktop() {
    // The window layer starts GTK; without a display nothing can be printed.
    return gdk_display_get_default() != nullptr;
}

// A printer that is set carries a reference, which whoever receives the Found must release;
// SendPdfToPrinter does so at its end.
struct Found {
    std::vector<CString> names;
    CString defaultName;
    std::string wanted;
    GtkPrinter* printer = nullptr;
};

gboolean CollectPrinter(GtkPrinter* printer, gpointer data) {
    auto* f = static_cast<Found*>(data);
    const char* name = gtk_printer_get_name(printer);
    if (!name) {
        return FALSE;
    }
    f->names.push_back(CString::FromUtf8(name));
    if (gtk_printer_is_default(printer)) {
        f->defaultName = CString::FromUtf8(name);
    }
    // Takes the first exact match. The added reference keeps the printer valid after the
    // enumeration is over.
    if (!f->wanted.empty() && f->wanted == name && !f->printer) {
        f->printer = GTK_PRINTER(g_object_ref(printer));
    }
    return FALSE; // go on
}

Found Enumerate(const std::string& wanted = std::string()) {
    Found f;
    f.wanted = wanted;
    if (HaveDesktop()) {
        // TRUE makes the call wait until the listing is complete, so the local f still exists for
        // each callback.
        gtk_enumerate_printers(CollectPrinter, &f, nullptr, TRUE);
    }
    return f;
}

// The caller owns the result and must free it. A size without a case becomes A4.
GtkPaperSize* PaperOf(short paper) {
    switch (paper) {
    case DMPAPER_LETTER:
        return gtk_paper_size_new(GTK_PAPER_NAME_LETTER);
    case DMPAPER_LEGAL:
        return gtk_paper_size_new(GTK_PAPER_NAME_LEGAL);
    case DMPAPER_A3:
        return gtk_paper_size_new("iso_a3");
    case DMPAPER_A5:
        return gtk_paper_size_new(GTK_PAPER_NAME_A5);
    default:
        return gtk_paper_size_new(GTK_PAPER_NAME_A4);
    }
}

struct Sent {
    bool done = false;
    bool ok = false;
    std::string message;
};

void JobFinished(GtkPrintJob*, gpointer data, const GError* err) {
    auto* s = static_cast<Sent*>(data);
    s->done = true;
    s->ok = err == nullptr;
    if (err) {
        // The text is copied because the error belongs to GTK and need not outlast this callback.
        s->message = err->message;
    }
}

} // namespace

std::vector<CString> EnumeratePrinters() {
    return Enumerate().names;
}

CString DefaultPrinterName() {
    return Enumerate().defaultName;
}

bool SendPdfToPrinter(const CString& printer, const CString& pdfPath, const DEVMODE& mode,
                      const CString& jobName, CString& error, const CString& outputFile) {
    error.Empty();
    if (!HaveDesktop()) {
        error = "There is no desktop to print on.";
        return false;
    }
    Found f = Enumerate(printer.ToUtf8());
    if (!f.printer) {
        error.Format("The printer \"%s\" is not available.", printer);
        return false;
    }
    GtkPrintSettings* settings = gtk_print_settings_new();
    gtk_print_settings_set_printer(settings, gtk_printer_get_name(f.printer));
    // A count of zero or less prints one copy.
    gtk_print_settings_set_n_copies(settings, mode.dmCopies > 0 ? mode.dmCopies : 1);
    gtk_print_settings_set_collate(settings, mode.dmCollate == DMCOLLATE_TRUE);
    gtk_print_settings_set_orientation(settings, mode.dmOrientation == DMORIENT_LANDSCAPE
                                                     ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                     : GTK_PAGE_ORIENTATION_PORTRAIT);
    if (!outputFile.IsEmpty()) {
        gchar* uri = g_filename_to_uri(outputFile.ToUtf8().c_str(), nullptr, nullptr);
        if (uri) {
            gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
            g_free(uri);
        }
        gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    }
    GtkPageSetup* setup = gtk_page_setup_new();
    GtkPaperSize* paper = PaperOf(mode.dmPaperSize);
    gtk_page_setup_set_paper_size(setup, paper);
    // The page setup has made its own copy of the size, so this one can go at once.
    gtk_paper_size_free(paper);
    // Read back from the settings, so that page and job agree on the orientation.
    gtk_page_setup_set_orientation(setup, gtk_print_settings_get_orientation(settings));

    GtkPrintJob* job = gtk_print_job_new(jobName.ToUtf8().c_str(), f.printer, settings, setup);
    GError* err = nullptr;
    bool ok = gtk_print_job_set_source_file(job, pdfPath.ToUtf8().c_str(), &err) != FALSE;
    Sent sent;
    if (!ok) {
        error = CString::FromUtf8(err ? err->message : "The print file cannot be read.");
        g_clear_error(&err);
    } else {
        // A second reference holds the job through the wait and is released right after it; the
        // one from its creation goes below, on both outcomes.
        g_object_ref(job);
        gtk_print_job_send(job, JobFinished, &sent, nullptr);
        // The job reports back through the main loop; the program waits for it like a modal step.
        while (!sent.done) {
            // Sleeps until an event is ready, and may run other handlers of the program meanwhile.
            // Leaving before done is set would let JobFinished write into a Sent that is gone.
            g_main_context_iteration(nullptr, TRUE);
        }
        g_object_unref(job);
        ok = sent.ok;
        if (!ok) {
            error = CString::FromUtf8(sent.message.c_str());
        }
    }
    g_object_unref(job);
    g_object_unref(setup);
    g_object_unref(settings);
    g_object_unref(f.printer);
    return ok;
}

} // namespace kv::ui
