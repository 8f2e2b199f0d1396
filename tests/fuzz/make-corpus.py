#!/usr/bin/env python3
"""Regenerates the seed corpora of the fuzz targets (tests/fuzz/corpus/<target>/).

Each seed is a small, well-formed input in the record format of its target
(see the comment at the top of each fuzz_*.cpp), made from the test clips
and pictures in tests/data and from replies as recorders and cameras send
them, so that fuzzing starts past the parsers' first checks. Deterministic:
running it again gives the same files. It writes only the seeds it makes:
seeds added to a folder by hand (found by fuzzing, say) are left as they are.

    python3 tests/fuzz/make-corpus.py
"""
import hashlib
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'data')
CORPUS = os.path.join(HERE, 'corpus')


def read(name):
    with open(os.path.join(DATA, name), 'rb') as f:
        return f.read()


def write(target, name, data):
    """Writes one seed, replacing the file of that name."""
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


def crlf(text):
    return text.replace('\n', '\r\n').encode('latin-1')


# --- H.264 -------------------------------------------------------------------

def nal_units(annexb):
    """NAL units (without start codes) of an Annex-B stream."""
    starts = []
    i = 0
    while True:
        j = annexb.find(b'\x00\x00\x01', i)
        if j < 0:
            break
        starts.append(j + 3)
        i = j + 3
    units = []
    for k, s in enumerate(starts):
        e = starts[k + 1] - 3 if k + 1 < len(starts) else len(annexb)
        while e > s and annexb[e - 1] == 0:
            e -= 1
        units.append(annexb[s:e])
    return units


def access_units(annexb):
    """Lists of NAL units, one list per picture."""
    out = []
    current = []
    has_slice = False
    for u in nal_units(annexb):
        t = u[0] & 0x1F
        starts_picture = t in (1, 5) and len(u) > 1 and (u[1] & 0x80)
        if has_slice and (t in (6, 7, 8, 9) or starts_picture):
            out.append(current)
            current = []
            has_slice = False
        current.append(u)
        has_slice = has_slice or t in (1, 5)
    if current:
        out.append(current)
    return out


def annexb_of(units):
    return b''.join(b'\x00\x00\x00\x01' + u for u in units)


def rtp_header(seq, timestamp, marker, pt=96, ssrc=0x5EED1234):
    return struct.pack('>BBHII', 0x80, (0x80 if marker else 0) | pt, seq & 0xFFFF, timestamp, ssrc)


def h264_payloads(units, size):
    """RTP payloads of the units: single NAL unit packets or FU-A fragments."""
    out = []
    for u in units:
        if len(u) <= size:
            out.append(u)
            continue
        indicator = (u[0] & 0xE0) | 28
        body = u[1:]
        for at in range(0, len(body), size):
            header = u[0] & 0x1F
            if at == 0:
                header |= 0x80
            if at + size >= len(body):
                header |= 0x40
            out.append(bytes([indicator, header]) + body[at:at + size])
    return out


def record(control, data, repeat=None):
    out = bytes([control]) + struct.pack('>H', len(data))
    if repeat is not None:
        out += bytes([repeat])
    return out + data


def rtp_h264_seed(pictures, size, repeat_parameter_sets=False):
    out = b''
    seq = 1000
    ts = 90000
    sps = pps = b''
    for units in pictures:
        sent = []
        slices = 0
        for u in units:
            t = u[0] & 0x1F
            if t == 7:
                sps = u
            if t == 8:
                pps = u
            if repeat_parameter_sets and t == 5 and slices > 0:
                sent += [sps, pps]
            slices += 1 if t == 5 else 0
            sent.append(u)
        payloads = h264_payloads(sent, size)
        for k, p in enumerate(payloads):
            out += record(0x01, rtp_header(seq, ts, k + 1 == len(payloads)) + p)
            seq += 1
        ts += 3600
    return out


# --- JPEG --------------------------------------------------------------------

def split_jpeg(data):
    """Quantisation tables (64 bytes each, by id), picture size and scan of a baseline JPEG."""
    tables = {}
    pos = 2
    width = height = 0
    while pos + 4 <= len(data):
        marker = data[pos + 1]
        length = struct.unpack('>H', data[pos + 2:pos + 4])[0]
        segment = data[pos + 4:pos + 2 + length]
        if marker == 0xDB:
            for i in range(0, len(segment), 65):
                tables[segment[i] & 3] = segment[i + 1:i + 65]
        elif marker == 0xC0:
            height, width = struct.unpack('>HH', segment[1:5])
        elif marker == 0xDA:
            scan = data[pos + 2 + length:]
            if scan.endswith(b'\xff\xd9'):
                scan = scan[:-2]
            return tables, width, height, scan
        pos += 2 + length
    raise ValueError('no scan')


def rtp_jpeg_seed(picture, q, fragment, single_table=False, restart=0):
    tables, width, height, scan = split_jpeg(picture)
    table_data = tables[0] if single_table else tables[0] + tables.get(1, tables[0])
    out = b''
    seq = 2000
    offset = 0
    jpeg_type = 1 | (64 if restart else 0)
    while True:
        data = scan[offset:offset + fragment]
        marker = offset + len(data) >= len(scan)
        payload = bytes([0]) + struct.pack('>I', offset)[1:] + bytes([jpeg_type, q, width // 8, height // 8])
        if restart:
            payload += struct.pack('>HH', restart, 0xFFFF)
        if offset == 0 and q >= 128:
            payload += bytes([0, 0]) + struct.pack('>H', len(table_data)) + table_data
        out += record(0x01, rtp_header(seq, 180000, marker, pt=26) + payload + data)
        seq += 1
        offset += len(data)
        if marker:
            return out


# --- the cipher of stored values ---------------------------------------------

KEY = 0x0123456789ABCDEF


def crc16_x25(data):
    crc = 0xFFFF
    for b in data:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return crc ^ 0xFFFF


def simplecrypt(plain, compression, integrity):
    """Cipher text as SimpleCrypt writes it (compression 0 when smaller,
    1 always, 2 never; integrity 0 none, 1 checksum, 2 SHA-1)."""
    flags = 0
    data = plain
    packed = struct.pack('>I', len(plain)) + zlib.compress(plain, 9)
    if compression == 1 or (compression == 0 and len(packed) < len(plain)):
        data = packed
        flags |= 1
    check = b''
    if integrity == 1:
        check = struct.pack('>H', crc16_x25(data))
        flags |= 2
    elif integrity == 2:
        check = hashlib.sha1(data).digest()
        flags |= 4
    chained = bytes([0x5A]) + check + data
    key = [(KEY >> (8 * i)) & 0xFF for i in range(8)]
    out = bytearray([3, flags])
    previous = 0
    for p, c in enumerate(chained):
        previous = c ^ key[p % 8] ^ previous
        out.append(previous)
    return bytes(out)


# --- SDPs and replies --------------------------------------------------------

SDP_GSTREAMER = """v=0
o=- 2669562208399833264 1 IN IP4 127.0.0.1
s=Session streamed with GStreamer
i=rtsp-server
t=0 0
a=tool:GStreamer
a=type:broadcast
a=control:*
a=range:npt=now-
m=video 0 RTP/AVP 96
c=IN IP4 0.0.0.0
b=AS:2097
a=rtpmap:96 H264/90000
a=framerate:25
a=fmtp:96 packetization-mode=1;sprop-parameter-sets=Z0LAFdoFB+wFqDAwNSgAAAMACAAAAwGUeLF1,aM48gA==;profile-level-id=42c015;level-asymmetry-allowed=1
a=control:stream=0
a=ts-refclk:local
a=mediaclk:sender
"""

SDP_CAMERA = """v=0
o=- 1109162014219182 1 IN IP4 192.168.1.64
s=Media Presentation
e=NONE
b=AS:5050
t=0 0
a=control:rtsp://192.168.1.64:554/video/0/
m=video 0 RTP/AVP 96
c=IN IP4 0.0.0.0
b=AS:5000
a=recvonly
a=x-dimensions:1920,1080
a=control:rtsp://192.168.1.64:554/video/0/trackID=1
a=rtpmap:96 H264/90000
a=fmtp:96 profile-level-id=420029; packetization-mode=1; sprop-parameter-sets=Z00AKpY1QPAET8s3AQEBAg==,aO48gA==
m=audio 0 RTP/AVP 0
c=IN IP4 0.0.0.0
b=AS:50
a=recvonly
a=control:rtsp://192.168.1.64:554/video/0/trackID=2
a=rtpmap:0 PCMU/8000
a=Media_header:MEDIAINFO=494D4B48010100000400010000000000000000000000000000000000000000000000000000000000;
a=appversion:1.0
"""

SDP_JPEG = """v=0
o=- 1 1 IN IP4 10.0.0.5
s=MJPEG
t=0 0
a=x-qt-text-nam:MJPEG stream
m=video 0 RTP/AVP 26
a=control:trackID=0
"""

SDP_H265_FIRST = """v=0
o=- 1 1 IN IP4 10.0.0.5
s=Camera
t=0 0
a=control:*
m=video 0 RTP/AVP 98
a=rtpmap:98 H265/90000
a=fmtp:98 sprop-vps=QAEMAf//AWAAAAMAAAMAAAMAAAMAlqwJ
a=control:trackID=0
m=video 0 RTP/AVP 97 96
a=rtpmap:97 VP8/90000
a=rtpmap:96 H264/90000
a=fmtp:96 packetization-mode=1;sprop-parameter-sets=Z0LAFdoFB+wFqDAwNSgAAAMACAAAAwGUeLF1,aM48gA==
a=control:trackID=1
m=application 0 RTP/AVP 107
a=rtpmap:107 vnd.onvif.metadata/90000
a=control:trackID=3
"""

SDP_NO_CONTROL = """v=0
o=- 1 1 IN IP4 10.0.0.5
s=Camera
i=H264 stream
t=0 0
a=control:rtsp://10.0.0.5:554/video/1
m=video 0 RTP/AVP 96
a=rtpmap:96 H264/90000
a=fmtp:96 packetization-mode=1
"""


def reply(status, reason, headers, body=b'', line_end='\r\n'):
    text = 'RTSP/1.0 %d %s%s' % (status, reason, line_end)
    for name, value in headers:
        text += '%s: %s%s' % (name, value, line_end)
    if body:
        text += 'Content-Length: %d%s' % (len(body), line_end)
    text += line_end
    return text.encode('latin-1') + body


def main():
    low = access_units(read('low.h264'))
    sliced = access_units(read('slices.h264'))
    odd = access_units(read('odd.h264'))

    # fuzz_rtp_h264: RTP packets of whole pictures, in order.
    write('fuzz_rtp_h264', 'low-key-and-p', rtp_h264_seed(low[:3], 1000))
    write('fuzz_rtp_h264', 'sliced-repeated-parameter-sets', rtp_h264_seed(sliced[:2], 600, True))
    stap = bytes([0x18]) + b''.join(struct.pack('>H', len(u)) + u for u in low[0][:2])
    write('fuzz_rtp_h264', 'stap-a-then-fu-a',
          record(0x03, rtp_header(1, 0, False) + stap)
          + b''.join(record(0x01, rtp_header(0, 0, k == 2) + p)
                     for k, p in enumerate(h264_payloads([low[0][3]], 800))))
    # Bounds: one FU-A unit past the reassembly buffer (a middle fragment
    # sent 256 times), then an access unit of single units past its bound.
    idr = low[0][3]
    big_middle = bytes([0x7C, 0x05]) + bytes(range(256)) * 16
    write('fuzz_rtp_h264', 'bounds',
          record(0x01, rtp_header(0, 0, False) + bytes([0x7C, 0x85]) + idr[1:100])
          + record(0x11, rtp_header(0, 0, False) + big_middle, 255)
          + record(0x01, rtp_header(0, 0, True) + bytes([0x7C, 0x45]) + idr[100:200])
          + b''.join(record(0x11, rtp_header(0, 9000, False) + bytes([0x65]) + bytes(range(256)) * 15, 255)
                     for _ in range(5)))
    write('fuzz_rtp_h264', 'parameter-sets-and-pulled-frame',
          record(0x04, annexb_of(low[0][:2])) + record(0x08, annexb_of(low[1])))

    # fuzz_rtp_jpeg: RTP/JPEG of a real picture, tables in band or computed.
    pic = read('pic-3.jpg')
    write('fuzz_rtp_jpeg', 'q255-two-tables', rtp_jpeg_seed(pic, 255, 1000))
    write('fuzz_rtp_jpeg', 'q200-one-table', rtp_jpeg_seed(pic, 200, 700, single_table=True))
    write('fuzz_rtp_jpeg', 'q50-restart-markers', rtp_jpeg_seed(pic, 50, 1400, restart=4))
    write('fuzz_rtp_jpeg', 'pulled-picture', record(0x08, pic))
    # Q 200 tables sent once and left out of the next frame; a picture past
    # the buffer (a continuation sent 256 times with following offsets).
    cached = rtp_jpeg_seed(pic, 200, 5000)
    tables, width, height, scan = split_jpeg(pic)
    later = (bytes([0, 0, 0, 0, 1, 200, width // 8, height // 8]) + bytes([0, 0, 0, 0]) + scan)
    cached += record(0x01, rtp_header(0, 183600, True, pt=26) + later)
    write('fuzz_rtp_jpeg', 'cached-tables', cached)
    first = bytes([0, 0, 0, 0, 1, 50, 40, 30]) + scan[:1000]
    middle = bytes([0, 0, 0, 0, 1, 50, 40, 30]) + bytes(range(256)) * 16
    write('fuzz_rtp_jpeg', 'past-the-buffer',
          record(0x01, rtp_header(0, 0, False, pt=26) + first)
          + record(0x15, rtp_header(0, 0, False, pt=26) + middle, 255)
          + record(0x05, rtp_header(0, 0, True, pt=26) + middle))

    # fuzz_vdec264: mode, chunk, then H.264 (mode 0: one run per NAL unit;
    # mode 2: runs of a fixed length; mode 1: the built-in parameter sets first).
    write('fuzz_vdec264', 'low-first-pictures', bytes([0, 0]) + annexb_of(sum(low[:3], [])))
    write('fuzz_vdec264', 'sliced-key-picture', bytes([0, 0]) + annexb_of(sum(sliced[:2], [])))
    write('fuzz_vdec264', 'odd-size-runs', bytes([2, 40]) + annexb_of(sum(odd[:2], [])))
    write('fuzz_vdec264', 'p-pictures-after-builtin-sets', bytes([1, 0]) + annexb_of(sum(low[1:4], [])))
    write('fuzz_vdec264', 'size-change', bytes([0, 0]) + annexb_of(low[0] + low[1] + odd[0] + odd[1]))

    # fuzz_frame_codec: pulled frames, each a 16-bit length and its bytes.
    def frames(*items):
        return b''.join(struct.pack('>H', len(f)) + f for f in items)
    write('fuzz_frame_codec', 'h264-parameter-sets-then-pictures',
          frames(annexb_of(low[0][:2]), annexb_of(low[0]), annexb_of(low[1]), annexb_of(low[2])))
    write('fuzz_frame_codec', 'jpeg-then-h264', frames(pic, annexb_of(low[0]), annexb_of(low[1])))

    # fuzz_rtp_filter: the video's payload type, then datagrams.
    datagrams = [rtp_header(40000 + k, 3600 * k, True) + bytes(20) for k in range(4)]
    datagrams.insert(2, rtp_header(7, 0, False, ssrc=0xBAD) + bytes(8))
    datagrams.insert(3, struct.pack('>BBH', 0x81, 200, 6) + bytes(24))
    write('fuzz_rtp_filter', 'camera-and-strays', bytes([96]) + frames(*datagrams))
    wrap = [rtp_header(65534 + k, 0, False) + bytes(4) for k in range(5)]
    write('fuzz_rtp_filter', 'wrap-unknown-type', bytes([0xFF]) + frames(*wrap))

    # fuzz_sdp: descriptions as cameras and servers write them.
    for name, text in (('gstreamer', SDP_GSTREAMER), ('camera-video-audio', SDP_CAMERA), ('jpeg-qt-title', SDP_JPEG),
                       ('h265-first', SDP_H265_FIRST), ('single-section-no-control', SDP_NO_CONTROL)):
        write('fuzz_sdp', name, crlf(text))

    # fuzz_rtsp_reply: the segment seed, then the bytes of the control connection.
    sdp = crlf(SDP_GSTREAMER)
    describe = reply(200, 'OK', [('CSeq', '1'), ('Content-Base', 'rtsp://127.0.0.1:8554/video/0/'),
                                 ('Content-Type', 'application/sdp')], sdp)
    setup = reply(200, 'OK', [('CSeq', '2'), ('Transport', 'RTP/AVP;unicast;client_port=25000-25001;'
                                                           'server_port=6970-6971;ssrc=1A2B3C4D'),
                              ('Session', '5A3C91;timeout=60')])
    play = reply(200, 'OK', [('CSeq', '3'), ('Session', '5A3C91'), ('Range', 'npt=now-'),
                             ('RTP-Info', 'url=rtsp://127.0.0.1/video/0/stream=0;seq=1;rtptime=0')])
    write('fuzz_rtsp_reply', 'describe-setup-play', bytes([7]) + describe + setup + play)
    write('fuzz_rtsp_reply', 'lone-cr-and-lf', bytes([1]) + reply(200, 'OK', [('CSeq', '1')], sdp, '\r')
          + reply(454, 'Session Not Found', [('CSeq', '4')], line_end='\n'))
    write('fuzz_rtsp_reply', 'interleaved-and-server-request',
          bytes([3]) + b'$\x00\x00\x04abcd' + crlf('OPTIONS * RTSP/1.0\nCSeq: 9\n\n')
          + reply(401, 'Unauthorized', [('CSeq', '1'), ('WWW-Authenticate', 'Digest realm="x", nonce="1"')])
          + reply(200, 'OK', [('CSeq', '5'), ('Public', 'OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN')]))

    # fuzz_reply_framing: mode (0 lines, 1 and 2 blocks), segment seed, bytes.
    write('fuzz_reply_framing', 'text-replies',
          bytes([0, 5]) + b'get_server_version 3 0 11440 255\nlogin 1A2B3C\nget_dvr_name Front%20Office\nERROR\n')
    write('fuzz_reply_framing', 'thumbnail-block', bytes([1, 9]) + b'%d ' % len(pic) + pic)
    write('fuzz_reply_framing', 'frame-blocks',
          bytes([2, 2]) + b'27 ' + annexb_of(low[0][:2]) + b'%d ' % len(annexb_of(low[1])) + annexb_of(low[1]))

    # fuzz_camera_list: camera list replies and a block header.
    write('fuzz_camera_list', 'three-cameras',
          b'get_camera_info 3 1 Front%20Door 0 1 0 0 2 Yard 1 1 0 0 16 Back%20Gate 0 0 1 2\n')
    write('fuzz_camera_list', 'empty-list', b'get_camera_info 0\n')
    write('fuzz_camera_list', 'block-header', b'2001 ' + bytes(16))

    # fuzz_backup_header: mode (0 content, 1 one-line replies, 2 file name), bytes.
    write('fuzz_backup_header', 'content', bytes([0]) + b'backup_get_file_content 0 12 ' + b'0123456789ab')
    write('fuzz_backup_header', 'start', bytes([1]) + b'backup_video_for_camera BK1 0\n')
    write('fuzz_backup_header', 'state', bytes([1]) + b'backup_get_state 4 0\n')
    write('fuzz_backup_header', 'file-name', bytes([1]) + b'backup_get_file_name 0 4096 1 cam01_20240101_1200.avi\n')
    write('fuzz_backup_header', 'done', bytes([1]) + b'backup_download_complete 0\n')
    write('fuzz_backup_header', 'completed-cancel', bytes([1]) + b'backup_cancel 0\n')
    write('fuzz_backup_header', 'local-name', bytes([2]) + b'../cam 01/ch1:2024-01-01.avi')

    # fuzz_simplecrypt: selector (compression % 3, integrity / 3 % 3), cipher text.
    values = [b'192.168.1.20', b'admin', 'Entrée nord'.encode('utf-8'), b'x' * 200]
    for k, (compression, integrity) in enumerate([(2, 0), (0, 1), (2, 2), (1, 2)]):
        write('fuzz_simplecrypt', 'value-%d' % k,
              bytes([compression + 3 * integrity]) + simplecrypt(values[k], compression, integrity))


if __name__ == '__main__':
    main()
