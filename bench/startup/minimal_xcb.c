/* The reference of bench/startup_bench.sh: the smallest XCB program that shows a picture.
 * It maps one 400 x 300 window in the middle of the screen, fills it with
 * xcb_poly_fill_rectangle at its first exposure and ends at a key press, or right after that
 * first picture with --exit-after-expose.
 *
 * With SKINKIT_FIRST_PICTURE_FILE set it writes what the process has spent when the picture
 * has gone to the server, as skindemo does (see platform/host/x11/first_picture_report.cpp):
 * "CPU_US MINOR_FAULTS SHARED_OBJECTS". */
#include <xcb/xcb.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>

/* Distinct shared objects in /proc/self/maps. */
static int shared_objects(void) {
    FILE* maps = fopen("/proc/self/maps", "r");
    char line[4096], seen[64][512];
    int count = 0;
    if (!maps) return -1;
    while (fgets(line, sizeof line, maps)) {
        const char* path = strchr(line, '/');
        if (!path || !strstr(path, ".so")) continue;
        int known = 0;
        for (int i = 0; i < count && !known; ++i)
            known = strncmp(seen[i], path, sizeof seen[i] - 1) == 0;
        if (!known && count < 64) {
            strncpy(seen[count], path, sizeof seen[count] - 1);
            seen[count][sizeof seen[count] - 1] = '\0';
            ++count;
        }
    }
    fclose(maps);
    return count;
}

static void report_first_picture(void) {
    const char* file = getenv("SKINKIT_FIRST_PICTURE_FILE");
    struct rusage usage;
    if (!file || !*file || getrusage(RUSAGE_SELF, &usage) != 0) return;
    const long long cpu_us = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
                             usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    FILE* out = fopen(file, "w");
    if (!out) {
        perror(file);
        exit(1);
    }
    fprintf(out, "%lld %ld %d\n", cpu_us, usage.ru_minflt, shared_objects());
    fclose(out);
}

int main(int argc, char** argv) {
    const int exit_after_expose = argc > 1 && strcmp(argv[1], "--exit-after-expose") == 0;
    xcb_connection_t* conn = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(conn)) {
        fputs("minimal_xcb: no X server\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    const uint16_t width = 400, height = 300;
    const xcb_window_t window = xcb_generate_id(conn);
    const uint32_t values[] = {screen->black_pixel,
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(conn, XCB_COPY_FROM_PARENT, window, screen->root,
                      (int16_t)((screen->width_in_pixels - width) / 2),
                      (int16_t)((screen->height_in_pixels - height) / 2), width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const xcb_gcontext_t gc = xcb_generate_id(conn);
    const uint32_t colour = 0x3a6ea5;
    xcb_create_gc(conn, gc, window, XCB_GC_FOREGROUND, &colour);
    xcb_map_window(conn, window);
    xcb_flush(conn);

    int painted = 0;
    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(conn))) {
        const uint8_t type = event->response_type & 0x7F;
        free(event);
        if (type == XCB_EXPOSE) {
            const xcb_rectangle_t all = {0, 0, width, height};
            xcb_poly_fill_rectangle(conn, window, gc, 1, &all);
            xcb_flush(conn);
            if (!painted) {
                report_first_picture();
                /* Keys come to the window wherever the pointer is, as skindemo takes them. */
                xcb_set_input_focus(conn, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
                xcb_flush(conn);
            }
            painted = 1;
            if (exit_after_expose) break;
        } else if (type == XCB_KEY_PRESS) {
            break;
        }
    }
    xcb_disconnect(conn);
    return 0;
}
