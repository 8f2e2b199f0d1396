#!/usr/bin/python3
"""A live RTSP camera for the end-to-end tests, built on GStreamer's RTSP server.

Usage: rtsp-server.py PORT

Listens on 127.0.0.1:PORT only and serves
  /video/0  H.264 (x264, zero latency: three slices per picture, parameter sets
            before every IDR picture, an IDR every 10 frames), 320x240, 25 fps
  /video/1  JPEG (RFC 2435), 320x240, 15 fps
both from a live test source. Prints READY once listening, and exits when
standard input closes or on SIGTERM/SIGINT.
"""
import os
import signal
import sys

# Exit status 3: GStreamer or one of its parts is not installed (the tests skip).
MISSING = 3

try:
    import gi

    gi.require_version("Gst", "1.0")
    gi.require_version("GstRtspServer", "1.0")
    from gi.repository import GLib, Gst, GstRtspServer
except (ImportError, ValueError) as error:
    sys.stderr.write("rtsp-server.py: GStreamer RTSP server not available: %s\n" % error)
    sys.exit(MISSING)

ELEMENTS = ("videotestsrc", "x264enc", "rtph264pay", "jpegenc", "rtpjpegpay")

H264 = ("( videotestsrc is-live=true pattern=ball "
        "! video/x-raw,width=320,height=240,framerate=25/1 "
        "! x264enc tune=zerolatency speed-preset=ultrafast key-int-max=10 threads=3 "
        "! rtph264pay name=pay0 pt=96 )")
JPEG = ("( videotestsrc is-live=true pattern=smpte "
        "! video/x-raw,width=320,height=240,framerate=15/1,format=I420 "
        "! jpegenc ! rtpjpegpay name=pay0 pt=26 )")


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: rtsp-server.py PORT\n")
        return 2
    Gst.init(None)
    missing = [name for name in ELEMENTS if Gst.ElementFactory.find(name) is None]
    if missing:
        sys.stderr.write("rtsp-server.py: GStreamer elements not installed: %s\n" % ", ".join(missing))
        return MISSING
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service(sys.argv[1])
    mounts = server.get_mount_points()
    for path, launch in (("/video/0", H264), ("/video/1", JPEG)):
        factory = GstRtspServer.RTSPMediaFactory()
        factory.set_launch(launch)
        factory.set_shared(True)
        mounts.add_factory(path, factory)
    if server.attach(None) == 0:
        sys.stderr.write("rtsp-server.py: cannot listen on 127.0.0.1:%s\n" % sys.argv[1])
        return 1

    loop = GLib.MainLoop()
    for signum in (signal.SIGTERM, signal.SIGINT):
        GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signum, loop.quit)

    def stdin_event(_fd, _condition):
        # End of input (or an error on it): the test is gone.
        try:
            if os.read(0, 4096):
                return True
        except OSError:
            pass
        loop.quit()
        return False

    GLib.unix_fd_add_full(GLib.PRIORITY_DEFAULT, 0, GLib.IOCondition.IN | GLib.IOCondition.HUP
                          | GLib.IOCondition.ERR, stdin_event)
    print("READY", flush=True)
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
